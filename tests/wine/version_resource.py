#!/usr/bin/env python3
"""Prints what Explorer reads from a program's version resource (wrestool -x --raw
--type=16 on standard input): each string table as `block NAME`, its strings as
`NAME=VALUE`, and the language blocks the translation entry names as
`translation NAME`, in the same eight-digit form as the blocks."""
import struct
import sys


def nodes(data, start, end):
    """The nodes from `start` to `end`: (key, value bytes, is text, children start, end)."""
    while start + 6 <= end:
        length, value_length, is_text = struct.unpack_from("<HHH", data, start)
        if length == 0:
            break
        key_end = start + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[start + 6:key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_size = value_length * 2 if is_text else value_length
        value = data[value_start:value_start + value_size]
        children = (value_start + value_size + 3) & ~3
        yield key, value, is_text, children, start + length
        start = (start + length + 3) & ~3


def main():
    data = sys.stdin.buffer.read()
    for _, _, _, children, end in nodes(data, 0, len(data)):
        for key, _, _, inner, inner_end in nodes(data, children, end):
            if key == "StringFileInfo":
                for block, _, _, strings, strings_end in nodes(data, inner, inner_end):
                    print("block", block.lower())
                    for name, value, _, _, _ in nodes(data, strings, strings_end):
                        print(f"{name}={value.decode('utf-16-le').rstrip(chr(0))}")
            elif key == "VarFileInfo":
                for name, value, _, _, _ in nodes(data, inner, inner_end):
                    if name == "Translation":
                        for i in range(0, len(value) - 3, 4):
                            language, code_page = struct.unpack_from("<HH", value, i)
                            print(f"translation {language:04x}{code_page:04x}")


main()

#pragma once

#include <QByteArray>
#include <QString>

// Replacing a file in one step, and whether another program holds a file: the only file
// operations that differ between the systems. The replacing ones return 0 on success,
// otherwise the errno value of the step that failed (a Windows error is given as the
// errno value of the same cause; a file another program holds open is EBUSY), so that
// every system reports a failure through the same text.

// Puts `from` in place of `to`, which may exist and may be read-only; the old `to` stays
// whole until the new one takes its name.
[[nodiscard]] int replaceFile(const QString& from, const QString& to);

// Writes `bytes` to a new file beside `path`, flushes it to disk and puts it in place of
// `path` with replaceFile, so a crash leaves either the old file or the new one. The
// new file is removed when a step fails.
[[nodiscard]] int replaceFileContents(const QString& path, const QByteArray& bytes);

// True when another program holds `path` open so that it cannot be opened alone: on
// Windows an antivirus or a backup tool, for a moment. Never on Linux, where an open file
// keeps no one else out.
[[nodiscard]] bool isHeldByAnotherProgram(const QString& path);

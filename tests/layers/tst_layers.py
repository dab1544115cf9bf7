#!/usr/bin/env python3
"""Runs scripts/layers on a small source tree of its own, one include added at a time, and
checks which includes it lets pass and which it names. Usage: tst_layers.py SCRIPT"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 and not sys.argv[1].startswith('-') else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'layers')

# A file of every layer. The source that differs between systems is named by a variable,
# as the game's own build names it.
TREE = {
    'cmake/keygen.cmake': 'set(KERNOVA_FILE_REPLACE_SOURCE file_replace_posix.cpp)\n',
    'src/CMakeLists.txt': '',
    'src/main.cpp': '',
    'src/controls/CMakeLists.txt': 'target_sources(kernova_ui PRIVATE\n  button.cpp button.h\n)\n',
    'src/controls/button.h': '',
    'src/shell/CMakeLists.txt': 'target_sources(kernova_rules PRIVATE\n'
                                '  ${KERNOVA_FILE_REPLACE_SOURCE} file_replace.h\n  player_state.h\n)\n'
                                'target_sources(kernova_ui PRIVATE\n  panel.cpp panel.h\n)\n',
    'src/shell/file_replace.h': '',
    'src/shell/file_replace_posix.cpp': '',
    'src/shell/player_state.h': '',
    'src/shell/panel.h': '',
    'src/saves/CMakeLists.txt': 'target_sources(kernova_rules PRIVATE\n  save_file.h\n)\n',
    'src/saves/save_file.h': '',
    'src/economy/CMakeLists.txt': 'target_sources(kernova_rules PRIVATE\n  money.h\n  shop.h\n)\n'
                                  'target_sources(kernova_ui PRIVATE\n  bank_panel.h\n)\n',
    'src/economy/money.h': '',
    'src/economy/shop.h': '',
    'src/economy/bank_panel.h': '',
    'src/app/CMakeLists.txt': 'target_sources(kernova_ui PRIVATE\n  game_window.h\n)\n',
    'src/app/game_window.h': '',
}

# name, the includes added ((file, include) ...), and the line the script must print, or
# None where the includes are allowed.
CASES = [
    ('rules on the ground', [('economy/money.h', '"shell/player_state.h"')], None),
    ('saves on the rules', [('saves/save_file.h', '"economy/money.h"')], None),
    ('saves on the ground', [('saves/save_file.h', '"shell/player_state.h"')], None),
    ('window ground on controls', [('shell/panel.h', '"controls/button.h"')], None),
    ('window ground on the ground', [('shell/panel.h', '"shell/player_state.h"')], None),
    ('panel on both columns', [('economy/bank_panel.h', '"saves/save_file.h"'),
                               ('economy/bank_panel.h', '"shell/panel.h"'),
                               ('economy/bank_panel.h', '"controls/button.h"')], None),
    ('app on a panel', [('app/game_window.h', '"economy/bank_panel.h"')], None),
    ('main on the app', [('main.cpp', '"app/game_window.h"')], None),
    ('rules on Qt Core', [('economy/money.h', '<QString>'), ('economy/money.h', '<QtCore/QFile>')], None),
    ('panel on Qt Widgets', [('economy/bank_panel.h', '<QWidget>')], None),
    ('a generated header', [('saves/save_file.h', '"saves/stored_save_key.h"')], None),
    ('ground on the rules', [('shell/player_state.h', '"economy/money.h"')],
     'shell/player_state.h (ground, Qt Core) includes economy/money.h (rules, Qt Core)'),
    ('rules on the saves', [('economy/money.h', '"saves/save_file.h"')],
     'economy/money.h (rules, Qt Core) includes saves/save_file.h (saves, Qt Core)'),
    ('rules on controls', [('economy/money.h', '"controls/button.h"')],
     'economy/money.h (rules, Qt Core) includes controls/button.h (controls, Widgets)'),
    ('ground on the window ground', [('shell/player_state.h', '"shell/panel.h"')],
     'shell/player_state.h (ground, Qt Core) includes shell/panel.h (window ground, Widgets)'),
    ('saves on the window ground', [('saves/save_file.h', '"shell/panel.h"')],
     'saves/save_file.h (saves, Qt Core) includes shell/panel.h (window ground, Widgets)'),
    ('rules on a panel beside it', [('economy/money.h', '"bank_panel.h"')],
     'economy/money.h (rules, Qt Core) includes bank_panel.h (panels, Widgets)'),
    ('controls on the ground', [('controls/button.h', '"shell/player_state.h"')],
     'controls/button.h (controls, Widgets) includes shell/player_state.h (ground, Qt Core)'),
    ('window ground on the rules', [('shell/panel.h', '"economy/money.h"')],
     'shell/panel.h (window ground, Widgets) includes economy/money.h (rules, Qt Core)'),
    ('panel on the app', [('economy/bank_panel.h', '"app/game_window.h"')],
     'economy/bank_panel.h (panels, Widgets) includes app/game_window.h (app, Widgets)'),
    ('rules on Qt Widgets', [('economy/money.h', '<QWidget>')],
     'economy/money.h (rules, Qt Core) includes <QWidget> (QtWidgets)'),
    ('ground on Qt Gui by its folder', [('shell/player_state.h', '<QtGui/QColor>')],
     'shell/player_state.h (ground, Qt Core) includes <QtGui/QColor> (QtGui)'),
    ('the system source on Qt Widgets', [('shell/file_replace_posix.cpp', '<QLabel>')],
     'shell/file_replace_posix.cpp (ground, Qt Core) includes <QLabel> (QtWidgets)'),
    ('saves on Qt Widgets', [('saves/save_file.h', '<QDialog>')],
     'saves/save_file.h (saves, Qt Core) includes <QDialog> (QtWidgets)'),
    ('a loop of two rules', [('economy/money.h', '"economy/shop.h"'), ('economy/shop.h', '"economy/money.h"')],
     'include loop: economy/money.h -> economy/shop.h -> economy/money.h'),
    ('a file of no target', [('economy/stray.h', '"shell/player_state.h"')],
     'economy/stray.h is compiled by neither kernova_rules nor kernova_ui'),
]


class Layers(unittest.TestCase):
    def run_on(self, includes):
        with tempfile.TemporaryDirectory() as root:
            for path, text in TREE.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), 'w', encoding='utf-8') as file:
                    file.write(text)
            for path, include in includes:
                with open(os.path.join(root, 'src', path), 'a', encoding='utf-8') as file:
                    file.write(f'#include {include}\n')
            return subprocess.run([sys.executable, SCRIPT, os.path.join(root, 'src')],
                                  capture_output=True, text=True, check=False)

    def test_the_tree_alone_passes(self):
        result = self.run_on([])
        self.assertEqual((result.returncode, result.stdout), (0, '0 includes break the layers\n'))

    def test_includes(self):
        for name, includes, fault in CASES:
            with self.subTest(name):
                result = self.run_on(includes)
                if fault is None:
                    self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                else:
                    self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                    self.assertEqual(result.stdout.splitlines()[:-1], [fault])


if __name__ == '__main__':
    unittest.main()

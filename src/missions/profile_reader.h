#pragma once

#include <QString>

// Reading a profile (INI) text the way the Windows profile reader does: section and key
// names match without regard to letter case and to blanks around them, a value is
// everything after the first "=" with its outer blanks removed, lines starting with ";"
// are comments, and lines may end in CR LF or LF. The first of two equal keys wins;
// a section written twice is searched in its first occurrence only. At most 9,999
// characters come back. Missing sections and keys yield defaultValue.

// The value of key in section of an in-memory profile text.
QString profileValue(const QString& text, const QString& section, const QString& key, const QString& defaultValue);

// The same, for the profile file at path file, read as UTF-8; a missing or unreadable
// file yields defaultValue.
QString ReadIni(const QString& section, const QString& key, const QString& file, const QString& defaultValue);

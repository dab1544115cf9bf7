#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

// A desktop trash of the test's own, so that a game deleted in a test never lands in the
// trash of whoever runs the tests. The freedesktop trash of a file on the home folder's
// disk is $XDG_DATA_HOME/Trash; home and data folders here both lie in one temporary
// folder, on the same disk as the tests' other temporary folders. Windows keeps its
// Recycle Bin elsewhere, so there the tests that delete a game do not use it.
class PrivateTrash {
public:
    PrivateTrash() : m_home(qgetenv("HOME")), m_data(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder()));
        QDir().mkpath(dataFolder());
    }
    ~PrivateTrash()
    {
        restore("HOME", m_home);
        restore("XDG_DATA_HOME", m_data);
    }
    PrivateTrash(const PrivateTrash&) = delete;
    PrivateTrash& operator=(const PrivateTrash&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString homeFolder() const { return m_dir.path(); }
    QString dataFolder() const { return m_dir.filePath(QStringLiteral("data")); }
    // The names of the files the trash holds.
    QStringList files() const { return QDir(dataFolder() + QStringLiteral("/Trash/files")).entryList(QDir::Files); }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_data;
};

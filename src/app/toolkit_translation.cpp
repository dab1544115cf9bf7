#include "app/toolkit_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <mutex>

namespace {

// Reads the translation the first time the toolkit asks it for a text. Its texts
// belong to question boxes and text box menus, which a game may never open, and read
// at start-up the file stayed in memory all game long.
class DeferredTranslator final : public QTranslator {
public:
    DeferredTranslator(const QString& file, QObject* parent) : QTranslator(parent), m_file(file) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        // A file gone or spoilt since the start leaves the toolkit's English texts.
        std::call_once(m_reading, [this] { m_readable = m_read.load(m_file); });
        return m_readable ? m_read.translate(context, sourceText, disambiguation, n) : QString();
    }

private:
    const QString m_file;
    mutable std::once_flag m_reading;
    mutable QTranslator m_read;
    mutable bool m_readable = false;
};

DeferredTranslator* g_installed = nullptr;

}  // namespace

bool installToolkitTranslation()
{
    if (g_installed)
        return QCoreApplication::installTranslator(g_installed);
    // A build for a system without a folder of Qt's translations carries its own.
    const QString name = QStringLiteral("qtbase_ru.qm");
    for (const QString& folder :
         {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        const QString file = QDir(folder).filePath(name);
        if (QFileInfo(file).isFile()) {
            // Left to decide, the toolkit would ask the new translation at once which way
            // its language runs, and so read the whole file; Russian runs left to right.
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            g_installed = new DeferredTranslator(file, QCoreApplication::instance());
            return QCoreApplication::installTranslator(g_installed);
        }
    }
    return false;
}

void removeToolkitTranslation()
{
    if (g_installed)
        QCoreApplication::removeTranslator(g_installed);
}

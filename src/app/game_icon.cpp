#include "app/game_icon.h"

#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>

#include <thread>

namespace {

QImage decode(int size)
{
    // Named outright, the toolkit's own PNG reader takes the file; left to guess, the
    // reader would first load every image plugin installed to ask each about it.
    QImageReader reader(QStringLiteral(":/icons/kernova-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    // Kept in the form the window system takes an icon in, so that each window given the
    // icon does not convert the pixels again.
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Answers every question about the icon from the decoded pictures, once they are there.
class DecodingIconEngine final : public QIconEngine {
public:
    explicit DecodingIconEngine(const QList<int>& sizes)
        : m_worker([this, sizes] {
              for (const int size : sizes)
                  m_images.append(decode(size));
          })
    {
    }
    explicit DecodingIconEngine(const QIcon& decoded) : m_icon(decoded) {}
    ~DecodingIconEngine() override
    {
        if (m_worker.joinable())
            m_worker.join();
    }
    DecodingIconEngine(const DecodingIconEngine&) = delete;
    DecodingIconEngine& operator=(const DecodingIconEngine&) = delete;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The outer icon has already scaled the size for the screen.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DecodingIconEngine"); }
    QIconEngine* clone() const override { return new DecodingIconEngine(icon()); }

private:
    const QIcon& icon() const
    {
        if (m_worker.joinable()) {
            m_worker.join();
            // Pixmaps belong to the thread of the windows.
            for (const QImage& image : std::as_const(m_images))
                m_icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
            m_images.clear();
        }
        return m_icon;
    }

    mutable QList<QImage> m_images;
    mutable QIcon m_icon;
    mutable std::thread m_worker;
};

}  // namespace

QIcon gameIcon(const QList<int>& sizes)
{
    return QIcon(new DecodingIconEngine(sizes));
}

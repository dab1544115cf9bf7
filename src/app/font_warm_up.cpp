#include "app/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef KERNOVA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontWarmUp::FontWarmUp()
{
#ifdef KERNOVA_FONTCONFIG
    m_worker = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp()
{
    if (m_worker.joinable())
        m_worker.join();
}

void FontWarmUp::listFonts()
{
    // Had the toolkit begun on a configuration still being read, it would read it all
    // over again beside this thread.
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::thread([] { QFontDatabase::families(); });
}

/*
 * Relays texts through one shared object's signal, storing none.
 */
#include "controls/told_texts.h"

ToldTexts& ToldTexts::hub()
{
    static ToldTexts hub;
    return hub;
}

void ToldTexts::tell(const QString& text)
{
    // A text told before anything connects is lost.
    emit told(text);
}

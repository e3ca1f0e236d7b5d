/*
 * Tries the installed family, then the font file, then the fallback name, and keeps the result for
 * the program's run.
 */
#include "FontChoice.h"

#include <QFontDatabase>
#include <QStringList>

namespace vantrel {

namespace {

constexpr QLatin1String PreferredFamily("Tahoma");
// Shipped by the Debian package fonts-wine, which fontconfig does not index.
constexpr QLatin1String WineTahomaFile("/usr/share/wine/fonts/tahoma.ttf");
constexpr QLatin1String FallbackFamily("DejaVu Sans");

QString ChooseFamily()
{
    if (QFontDatabase::hasFamily(PreferredFamily))
        return PreferredFamily;
    const int id = QFontDatabase::addApplicationFont(WineTahomaFile);
    // A font that cannot be loaded has the id -1; its empty list leads to the fallback family.
    const QStringList loaded = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return loaded.isEmpty() ? FallbackFamily : loaded.first();
}

} // namespace

QString WindowFontFamily()
{
    static const QString family = ChooseFamily();
    return family;
}

} // namespace vantrel

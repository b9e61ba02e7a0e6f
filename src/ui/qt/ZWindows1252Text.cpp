#include "ZWindows1252Text.h"

#include "doc/ZWindows1252.h"

#include <QList>

QString ZWindows1252Text::ToQString(std::string_view bytes)
{
    const std::u32string text = ZWindows1252::Decode(bytes);
    return QString::fromUcs4(text.data(), qsizetype(text.size()));
}

ZWindows1252Text::Encoded ZWindows1252Text::ToBytes(const QString& text)
{
    // toUcs4 keeps one code point per unit for everything before the first
    // refused character: characters with a byte all lie below U+FFFF, and an
    // unpaired surrogate becomes one U+FFFD, which has none. So the index in
    // code points is the index in the QString.
    const QList<uint> ucs4 = text.toUcs4();
    const std::u32string codePoints(ucs4.cbegin(), ucs4.cend());
    const ZWindows1252::Encoded encoded = ZWindows1252::Encode(codePoints);
    Encoded result;
    if (encoded.Ok()) {
        result.bytes = encoded.bytes;
        return result;
    }
    result.refusedAt = qsizetype(encoded.refusedAt);
    result.refused = text.mid(result.refusedAt, QChar::requiresSurrogates(encoded.refused) ? 2 : 1);
    return result;
}

QString ZWindows1252Text::RefusalMessage(const Encoded& encoded)
{
    const uint code = encoded.refused.toUcs4().value(0);
    return QStringLiteral("The character \"%1\" (U+%2) cannot be written into the game's files. "
                          "Please use another character.")
        .arg(encoded.refused, QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

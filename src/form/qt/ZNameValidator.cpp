#include "ZNameValidator.h"

QValidator::State ZNameValidator::validate(QString& input, int& /*pos*/) const
{
    // One blank for one character: the cursor stays where it was.
    fixup(input);
    return Acceptable;
}

void ZNameValidator::fixup(QString& input) const
{
    for (QChar& c : input) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
}

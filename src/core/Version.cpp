#include "core/Version.h"

#include "platform/NumberText.h"

namespace Version {

QString ownVersion()
{
    return QStringLiteral(QUILLBOOK_VERSION);
}

double versionValue(const QString& versionText)
{
    // Dots are dropped and short results padded to three digits, so "1.9"
    // is 190 but "1.10" is 110, older than 1.8.4. The version file on the
    // maker's site is written for exactly this rule; do not "fix" it.
    QString digits = versionText;
    digits.remove(u'.');
    if (digits.size() == 2)
        digits += u'0';
    if (digits.size() == 1)
        digits += QStringLiteral("00");
    return platform::numberOf(digits);
}

bool namesNewerVersion(const QString& versionText)
{
    return versionValue(ownVersion()) < versionValue(versionText);
}

} // namespace Version

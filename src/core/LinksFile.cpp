/*
 * Turns the drawer's links into the one stored line and back, and works out what a target opens.
 * Each name and target is stored through RecordText, paired with "@@@", and the pairs are joined
 * by "###". parse splits the line the same way and reads the fields back. load and save go through
 * platform::DataFiles at the data-folder path, and urlToOpen picks a file, mail or web address by
 * kindOf before it builds the URL.
 */
#include "core/LinksFile.h"

#include "core/RecordText.h"
#include "platform/DataFiles.h"
#include "platform/FileOperations.h"
#include "platform/Folders.h"

#include <QRegularExpression>

namespace LinksFile {

namespace {
constexpr QStringView kLinkSeparator = u"###";
constexpr QStringView kFieldSeparator = u"@@@";

std::optional<QUrl> mailUrl(const QString& target)
{
    // The test ignores case, so a target starting "MAILTO:" is kept as given and not prefixed
    // twice.
    const QString address = target.startsWith(u"mailto:", Qt::CaseInsensitive) ? target
                                                                              : QStringLiteral("mailto:") + target;
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != u"mailto")
        return std::nullopt;
    return url;
}

std::optional<QUrl> webUrl(const QString& target)
{
    const QString address = target.trimmed();
    // "name:" at the start names a scheme, unless the name is a host and a port follows.
    static const QRegularExpression schemePrefix(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(\\d?)"));
    const QRegularExpressionMatch prefix = schemePrefix.match(address);
    const bool hostAndPort = prefix.hasMatch() && prefix.captured(1).contains(u'.') && !prefix.captured(2).isEmpty();
    const bool ownScheme = prefix.hasMatch() && !hostAndPort;
    const QUrl url = ownScheme ? QUrl(address, QUrl::TolerantMode)
                               : QUrl::fromUserInput(QStringLiteral("https://") + address);
    // Given "https://" in front, anything but https is the parser's guess at a broken address.
    const bool web = url.scheme() == u"https" || (ownScheme && url.scheme() == u"http");
    // A URL with an empty host is refused even when its scheme is accepted.
    if (!url.isValid() || !web || url.host().isEmpty())
        return std::nullopt;
    return url;
}
} // namespace

QString filePath()
{
    return platform::Folders::dataFile(QStringLiteral("BKYFileData"));
}

QString text(const QList<Link>& links)
{
    QStringList stored;
    stored.reserve(links.size());
    for (const Link& link : links)
        stored << RecordText::joinStoredTexts({RecordText::storedText(link.name), RecordText::storedText(link.target)},
                                              kFieldSeparator);
    // The line end added here is the one parse drops, so text and parse give back the same links.
    return RecordText::joinStoredTexts(stored, kLinkSeparator) + u'\n';
}

QList<Link> parse(QStringView text)
{
    // One line end closes the line; a file of the former product ended it with CR.
    if (text.endsWith(u"\r\n"))
        text.chop(2);
    else if (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    QList<Link> links;
    // An empty line means no links, and it is checked before any splitting.
    if (text.isEmpty())
        return links;
    for (const QStringView piece : RecordText::splitAtSeparators(text, kLinkSeparator)) {
        const QList<QStringView> fields = RecordText::splitAtSeparators(piece, kFieldSeparator);
        // A piece without "@@@" becomes a link with an empty target.
        links << Link{RecordText::textOfStoredField(fields[0]),
                      fields.size() > 1 ? RecordText::textOfStoredField(fields[1]) : QString()};
    }
    return links;
}

Loaded load()
{
    const QString path = filePath();
    // An empty path gives the default Loaded: status Missing and no links.
    if (path.isEmpty())
        return {};
    Loaded loaded;
    loaded.status = platform::DataFiles::load(path, [&loaded](QString text) { loaded.links = parse(text); });
    if (loaded.status != LoadStatus::Read)
        loaded.links.clear();
    return loaded;
}

bool save(const QList<Link>& links)
{
    const QString path = filePath();
    // The data folder is made only when the path is not empty, because the || test stops at the
    // first true.
    if (path.isEmpty() || !platform::Folders::ensureDataFolder())
        return false;
    return platform::DataFiles::save(path, text(links));
}

bool remove()
{
    const QString path = filePath();
    return !path.isEmpty() && platform::DataFiles::remove(path);
}

Kind kindOf(const QString& target)
{
    // File is tested first, so a file path holding "@" or "www" still counts as a file; a target
    // with both "@" and "www" counts as Email.
    if (platform::resolveReference(target))
        return Kind::File;
    if (target.contains(u'@'))
        return Kind::Email;
    if (target.contains(u"www", Qt::CaseInsensitive))
        return Kind::Web;
    return Kind::None;
}

std::optional<QUrl> urlToOpen(const QString& target)
{
    switch (kindOf(target)) {
    case Kind::File:
        // The reference is resolved a second time here; kindOf's result is not carried over.
        return QUrl::fromLocalFile(*platform::resolveReference(target));
    case Kind::Email:
        return mailUrl(target);
    case Kind::Web:
        return webUrl(target);
    case Kind::None:
        break;
    }
    return std::nullopt;
}

} // namespace LinksFile

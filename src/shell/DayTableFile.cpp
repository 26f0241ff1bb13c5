#include "shell/DayTableFile.h"

namespace DayTableFile {

namespace {

constexpr QChar kEscape = QChar(0x1B);

bool mayNeedEscape(QStringView cell)
{
    for (const QChar c : cell)
        if (c == u'@' || c == u'$' || c == u'\r' || c == u'\n' || c == kEscape)
            return true;
    return false;
}

} // namespace

QString escapeCell(QStringView cell)
{
    if (!mayNeedEscape(cell))
        return cell.toString();
    QString stored;
    stored.reserve(cell.size() + 8);
    const qsizetype n = cell.size();
    for (qsizetype i = 0; i < n;) {
        const QStringView rest = cell.sliced(i);
        if (rest.startsWith(u"@#@")) {
            stored += kEscape;
            stored += u'#';
            i += 3;
        } else if (rest.startsWith(u"$%$")) {
            stored += kEscape;
            stored += u'%';
            i += 3;
        } else if (rest == u"@#") {
            stored += kEscape;
            stored += u'@';
            i += 2;
        } else if (cell[i] == u'\r') {
            if (stored.endsWith(u"$%")) {
                stored += kEscape;
                stored += u'r';
            } else {
                stored += u"$%$";
            }
            ++i;
        } else if (cell[i] == u'\n') {
            stored += kEscape;
            stored += u'n';
            ++i;
        } else if (cell[i] == kEscape) {
            stored += kEscape;
            stored += kEscape;
            ++i;
        } else {
            stored += cell[i];
            ++i;
        }
    }
    return stored;
}

bool needsUnescape(QStringView stored)
{
    const qsizetype n = stored.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (stored[i] == kEscape)
            return true;
        if (stored[i] == u'$' && i + 2 < n && stored[i + 1] == u'%' && stored[i + 2] == u'$')
            return true;
    }
    return false;
}

QString unescapeCell(QStringView stored)
{
    if (!needsUnescape(stored))
        return stored.toString();
    QString cell;
    cell.reserve(stored.size());
    const qsizetype n = stored.size();
    for (qsizetype i = 0; i < n;) {
        if (stored.sliced(i).startsWith(u"$%$")) {
            cell += u'\r';
            i += 3;
            continue;
        }
        if (stored[i] == kEscape && i + 1 < n) {
            const QChar code = stored[i + 1];
            const char16_t replacement = code == u'#' ? 1 : code == u'%' ? 2 : code == u'@' ? 3 : code == u'n' ? 4
                : code == u'r' ? 5 : code == kEscape ? 6 : 0;
            switch (replacement) {
            case 1: cell += u"@#@"; break;
            case 2: cell += u"$%$"; break;
            case 3: cell += u"@#"; break;
            case 4: cell += u'\n'; break;
            case 5: cell += u'\r'; break;
            case 6: cell += kEscape; break;
            default: cell += kEscape; cell += code; break;
            }
            i += 2;
            continue;
        }
        cell += stored[i];
        ++i;
    }
    return cell;
}

void appendLine(QString& text, std::span<const QStringView> cells)
{
    for (size_t field = 0; field < size_t(kFields); ++field) {
        if (field > 0)
            text += kSeparator;
        if (field >= cells.size())
            continue;
        const QStringView cell = cells[field];
        if (mayNeedEscape(cell))
            text += escapeCell(cell);
        else
            text += cell;
    }
}

std::array<QStringView, kFields> rawFields(QStringView line)
{
    std::array<QStringView, kFields> fields;
    const QChar* data = line.data();
    const qsizetype n = line.size();
    qsizetype start = 0;
    int field = 0;
    for (qsizetype i = 0; i + 2 < n && field < kFields - 1; ++i) {
        if (data[i] == u'@' && data[i + 1] == u'#' && data[i + 2] == u'@') {
            fields[size_t(field++)] = QStringView(data + start, i - start);
            start = i + 3;
            i += 2;
        }
    }
    if (field < kFields - 1 || start <= n) {
        // The last field runs to the next separator or to the end of the line.
        qsizetype end = n;
        for (qsizetype i = start; i + 2 < n; ++i) {
            if (data[i] == u'@' && data[i + 1] == u'#' && data[i + 2] == u'@') {
                end = i;
                break;
            }
        }
        fields[size_t(field)] = QStringView(data + start, end - start);
    }
    return fields;
}

} // namespace DayTableFile

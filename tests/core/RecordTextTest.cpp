#include "core/RecordText.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {
const QString escape = QString(RecordText::escapeCharacter);
}

TEST(RecordText, EveryFormOfLineBreakBecomesOneMarker)
{
    const struct { QString text; QString marked; } cases[] = {
        {QStringLiteral("a\nb"), QStringLiteral("a$%$b")},
        {QStringLiteral("a\rb"), QStringLiteral("a$%$b")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a$%$b")},
        {QStringLiteral("a") + QChar(QChar::ParagraphSeparator) + QStringLiteral("b"), QStringLiteral("a$%$b")},
        {QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b"), QStringLiteral("a$%$b")},
        {QStringLiteral("\n\r"), QStringLiteral("$%$$%$")},
        {QStringLiteral("\r\n\r\n"), QStringLiteral("$%$$%$")},
        {QStringLiteral("typed $%$ stays"), QStringLiteral("typed $%$ stays")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordText::markLineBreaks(c.text), c.marked) << c.text.toStdString();
    EXPECT_EQ(RecordText::restoreLineBreaks(u"one$%$two$%$$%$"), QStringLiteral("one\ntwo\n\n"));
    EXPECT_EQ(RecordText::withoutLineBreaks(u"Before\r\nlunch\n"), QStringLiteral("Before lunch "));
}

TEST(RecordText, AnyFieldTextComesBackFromItsLineUnchanged)
{
    const QString tricky[] = {
        QString(), QStringLiteral("@#@"), QStringLiteral("a@#"), QStringLiteral("@"), QStringLiteral("#@x"),
        QStringLiteral("@#@#@"), QStringLiteral("@@##@@"), QStringLiteral("#"), escape, escape + escape,
        QStringLiteral("x") + escape + QStringLiteral("#"), QStringLiteral("@") + escape + QStringLiteral("#@"),
        QStringLiteral("mail me@#1 @ home"), QStringLiteral("plain text"),
    };
    // Every text in every place of a four-field line, beside every other.
    for (const QString& first : tricky) {
        for (const QString& second : tricky) {
            const QStringList fields{first, second, second, first};
            const QString line = RecordText::joinFields(fields);
            // Any reader that splits at "@#@" from the left finds four fields.
            EXPECT_EQ(line.split(RecordText::fieldSeparator.toString()).size(), 4) << line.toStdString();
            EXPECT_EQ(RecordText::splitFields(line, 4), fields) << line.toStdString();
        }
    }
}

TEST(RecordText, LinesWrittenWithoutTheEscapeReadAsBefore)
{
    EXPECT_EQ(RecordText::splitFields(u"a@#@b c@#@@#@d", 4),
              (QStringList{QStringLiteral("a"), QStringLiteral("b c"), QString(), QStringLiteral("d")}));
    // Missing fields are empty; fields past the count are ignored.
    EXPECT_EQ(RecordText::splitFields(u"only", 3), (QStringList{QStringLiteral("only"), QString(), QString()}));
    EXPECT_EQ(RecordText::splitFields(u"", 2), (QStringList{QString(), QString()}));
    EXPECT_EQ(RecordText::splitFields(u"1@#@2@#@3", 2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(RecordText::joinFields({QString(), QString(), QString(), QString()}), QStringLiteral("@#@@#@@#@"));
}

// Any text, stored by the one rule and joined by any separator of the
// record files, comes back exactly from a split at the separators.
TEST(RecordText, StoredTextsComeBackExactlyBesideEverySeparator)
{
    const QString lineSeparator(QChar(QChar::LineSeparator));
    const QString paragraph(QChar(QChar::ParagraphSeparator));
    const QString tricky[] = {
        QString(), "@", "@@", "@@@", "@@@@", "#", "##", "###", "####", "$", "$%", "$%$", "%$", "$%$%$", "$$%$",
        "\n", "\r", "\r\n", "\n\r", lineSeparator, paragraph, escape, escape + "r", escape + escape + "p", "a@", "@a",
        "a#", "#a", "$%\n", "x$\n", "\n%$", "@#@", "@#", "a@#", "mail@home.org", "www.example.com", "two\nlines",
    };
    for (const QString& separator : {QStringLiteral("@@@"), QStringLiteral("###"), QStringLiteral("@#@")}) {
        for (const QString& first : tricky) {
            for (const QString& second : tricky) {
                const QStringList texts{first, second, first};
                const QString line = RecordText::joinStoredTexts(
                    {RecordText::storedText(first), RecordText::storedText(second), RecordText::storedText(first)},
                    separator);
                EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r')) << line.toStdString();
                QStringList back;
                for (const QStringView piece : RecordText::splitAtSeparators(line, separator))
                    back << RecordText::textOfStoredField(piece);
                EXPECT_EQ(back, texts) << separator.toStdString() << " " << line.toStdString();
            }
        }
    }
}

TEST(RecordText, OrdinaryTextsAreStoredAsTheyStand)
{
    for (const QString& text : {QString("Insulin"), QString("4 units"), QString("mail@home.org"),
                                QString("www.example.com/a#b"), QString("$5 or 50%"), QString("C#"), QString("3/1/24")})
        EXPECT_EQ(RecordText::storedText(text), text);
    // A line feed is the marker of the files; a last "#" needs no escape at the end of a line.
    EXPECT_EQ(RecordText::storedText(u"Oats\nApple"), QStringLiteral("Oats$%$Apple"));
    EXPECT_EQ(RecordText::joinStoredTexts({"a@@@b", "C#"}, u"###"), QStringLiteral("a@@@b###C#"));
    // Files of the former rules: every marker is a line feed.
    EXPECT_EQ(RecordText::textOfStoredField(u"one$%$two$%$"), QStringLiteral("one\ntwo\n"));
}

// The logs and contacts files' lines keep every text exactly too. The first
// text is the one the fuzz target fuzz/fuzz_record_text found: "Cost 5$%"
// and a line break came back as "Cost 5", a line break, "%$".
TEST(RecordText, RecordLinesGiveBackEveryTextExactly)
{
    const QString texts[] = {u"Cost 5$%\n"_qs, u" \r:"_qs, u"$%$"_qs, u"\n%$"_qs, u"$%\r\n$%$\n"_qs, u"a@"_qs,
                             u"#b"_qs, u"@#@"_qs, escape + u"$%$"_qs, QString(), u"plain 5.6"_qs};
    for (const QString& text : texts) {
        for (const QString& other : texts) {
            const QStringList line{text, other, other, text};
            EXPECT_EQ(RecordText::textsOfStoredLine(RecordText::storedLine(line), 4), line)
                << RecordText::storedLine(line).toStdString();
        }
    }
    // Lines written before the rule read as they did; missing fields are empty.
    EXPECT_EQ(RecordText::textsOfStoredLine(u"a$%$b@#@c@\ufdd0#d@#@$%$", 4),
              (QStringList{u"a\nb"_qs, u"c@#d"_qs, u"\n"_qs, QString()}));
}

// The name offered for a saved chart, and the format a file name asks for.

#include "state/chartfile.h"

#include <QDate>
#include <QTest>

using chartFile::Format;

// Registering both types lets QTest columns and QFETCH carry a Format and an optional Format;
// addColumn rejects types the meta-type system does not know.
Q_DECLARE_METATYPE(chartFile::Format)
Q_DECLARE_METATYPE(std::optional<chartFile::Format>)

class TestChartFile : public QObject
{
    Q_OBJECT

private slots:
    void offeredName_data();
    void offeredName();
    void longNamesAreCutBetweenCharacters_data();
    void longNamesAreCutBetweenCharacters();
    void formatOfAName_data();
    void formatOfAName();
};

// Each row gives two names, a view name and a format, and expects the whole offered name in the
// form "first and second - view - date.suffix", with the date fixed at 15 March 2023 in ISO order.
void TestChartFile::offeredName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("view");
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("expected");

    const QString day = QStringLiteral(" - 2023-03-15");
    QTest::newRow("two persons") << QStringList{"Ann", "Bob"} << "Physical" << Format::Png
                                 << "Ann and Bob - Physical" + day + ".png";
    QTest::newRow("SVG") << QStringList{"Ann", "Bob"} << "Emotional" << Format::Svg
                         << "Ann and Bob - Emotional" + day + ".svg";
    QTest::newRow("PDF") << QStringList{"Ann", "Bob"} << "Intellectual" << Format::Pdf
                         << "Ann and Bob - Intellectual" + day + ".pdf";
    // Both kinds of slash become underscores, so the offered name stays one file in the chosen
    // folder; "..\\..\\etc" first becomes ".._.._etc", and dropping its leading dots leaves
    // "_.._etc".
    QTest::newRow("path separators") << QStringList{"AC/DC", "..\\..\\etc"} << "Physical" << Format::Png
                                     << "AC_DC and _.._etc - Physical" + day + ".png";
    // Each of the seven reserved characters becomes its own underscore, so the letters between
    // them keep their places.
    QTest::newRow("reserved characters") << QStringList{"a:b*c?d\"e<f>g|h", "Bob"} << "Physical" << Format::Png
                                         << "a_b_c_d_e_f_g_h and Bob - Physical" + day + ".png";
    // Line breaks and tabs become spaces, and a run of them such as "\r\n\t" collapses into a
    // single space.
    QTest::newRow("line breaks and tabs") << QStringList{"Ann\nLee\r\n\tSmith", "Bob"} << "Physical" << Format::Png
                                          << "Ann Lee Smith and Bob - Physical" + day + ".png";
    // Other control characters are not collapsed: each of the three becomes a separate underscore.
    QTest::newRow("control characters") << QStringList{QString::fromUtf8("Ann\x01\x1b\x7f"), "Bob"} << "Physical"
                                        << Format::Png << "Ann___ and Bob - Physical" + day + ".png";
    // The expected name shows the direction-changing character replaced by an underscore, so what
    // is shown reads in the order it is stored.
    QTest::newRow("direction turned") << QStringList{QString::fromUtf8("Ann\u202Egnp.exe"), "Bob"} << "Physical"
                                      << Format::Png << "Ann_gnp.exe and Bob - Physical" + day + ".png";
    QTest::newRow("right-to-left names") << QStringList{QString::fromUtf8("سارة"), QString::fromUtf8("דוד")}
                                         << "Physical" << Format::Png
                                         << QString::fromUtf8("سارة and דוד - Physical") + day + ".png";
    // The joined emoji sequence passes through whole; cleaning touches only the characters shown
    // in the rows above.
    QTest::newRow("emoji") << QStringList{QString::fromUtf8("Ann \U0001F469\u200D\u2764\uFE0F\u200D\U0001F468"), "Bob"}
                           << "Physical" << Format::Png
                           << QString::fromUtf8("Ann \U0001F469\u200D\u2764\uFE0F\u200D\U0001F468 and Bob - Physical")
            + day + ".png";
    // Leading dots are dropped, so the name cannot start a hidden file on Unix-like systems, and
    // trailing dots and spaces go too, so "Bob. " becomes "Bob".
    QTest::newRow("hidden or dotted") << QStringList{"..hidden", "Bob. "} << "Physical" << Format::Png
                                      << "hidden and Bob - Physical" + day + ".png";
    // When every name cleans down to nothing, "Chart" takes the place of the names.
    QTest::newRow("nothing left of the names") << QStringList{"", " . "} << "Physical" << Format::Png
                                               << "Chart - Physical" + day + ".png";
    // An empty name is left out together with its " and ", so no joiner dangles.
    QTest::newRow("one name left") << QStringList{"", "Bob"} << "Physical" << Format::Png
                                   << "Bob - Physical" + day + ".png";
}

void TestChartFile::offeredName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, view);
    QFETCH(Format, format);
    QFETCH(QString, expected);
    QCOMPARE(chartFile::defaultFileName(names, view, QDate(2023, 3, 15), format), expected);
}

// Each row is one character as a reader sees it, from a single code unit up to a sequence of
// several code points.
void TestChartFile::longNamesAreCutBetweenCharacters_data()
{
    QTest::addColumn<QString>("unit"); // one character as a reader sees it
    QTest::newRow("letters") << "A";
    QTest::newRow("accented letters") << QString::fromUtf8("e\u0301");
    QTest::newRow("emoji sequences") << QString::fromUtf8("\U0001F469\u200D\u2764\uFE0F\u200D\U0001F468");
    QTest::newRow("flags") << QString::fromUtf8("\U0001F1EB\U0001F1F7");
}

// However long the names, the whole name fits the 255 bytes file systems
// allow, and each name keeps only whole characters.
void TestChartFile::longNamesAreCutBetweenCharacters()
{
    QFETCH(QString, unit);
    // Four hundred repetitions put each name well past 255 bytes, so cutting is certain.
    const QString name = unit.repeated(400);
    // The latest date and the longest of the three view names give the longest fixed tail, leaving
    // the least room for the names.
    const QString offered = chartFile::defaultFileName({name, name}, QStringLiteral("Intellectual"),
                                                       QDate(9999, 12, 31), Format::Pdf);
    // The size is counted in UTF-8 bytes, since the limit is in bytes, and a failure prints the
    // actual count.
    QVERIFY2(offered.toUtf8().size() <= 255, qPrintable(QString::number(offered.toUtf8().size())));
    const QString part = offered.section(QStringLiteral(" and "), 0, 0);
    QVERIFY(!part.isEmpty());
    // Integer division drops a partial unit, so a cut inside a character makes the two sides
    // differ: a flag is 4 code units, and a part of 10 units would be compared with 8.
    QCOMPARE(part, unit.repeated(part.size() / unit.size()));
    // Only the names are cut; the view, the date and the suffix stay whole.
    QVERIFY(offered.endsWith(QStringLiteral(" - Intellectual - 9999-12-31.pdf")));
}

void TestChartFile::formatOfAName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<std::optional<Format>>("format");
    QTest::newRow("png") << "/tmp/a.png" << std::optional<Format>(Format::Png);
    // Suffixes are matched regardless of case.
    QTest::newRow("capitals") << "A.PNG" << std::optional<Format>(Format::Png);
    QTest::newRow("svg") << "a b.svg" << std::optional<Format>(Format::Svg);
    // Only the last suffix counts, so "a.b.pdf" is a PDF.
    QTest::newRow("pdf") << "a.b.pdf" << std::optional<Format>(Format::Pdf);
    QTest::newRow("no suffix") << "chart" << std::optional<Format>();
    QTest::newRow("other suffix") << "chart.jpeg" << std::optional<Format>();
    // A dot in a folder name is not a suffix: the file itself, "chart", has none, so no format is
    // returned.
    QTest::newRow("dot in a folder") << "/tmp/x.png/chart" << std::optional<Format>();
}

void TestChartFile::formatOfAName()
{
    QFETCH(QString, fileName);
    QFETCH(std::optional<Format>, format);
    QCOMPARE(chartFile::formatOf(fileName), format);
}

QTEST_GUILESS_MAIN(TestChartFile)
#include "tst_chartfile.moc"

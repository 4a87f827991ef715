#include "chart/chartcanvas.h"
#include "chart/chartexport.h"
#include "chart/frmbio.h"
#include "state/chartsheet.h"
#include "state/compatibility.h"
#include "state/cycletrace.h"
#include "state/cycleviews.h"
#include "state/modbiorhythm.h"
#include "state/textlimit.h"
#include "state/valuetypes.h"
#include "support/longtext.h"
#include "support/samplepersons.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QPushButton>
#include <QTest>

namespace {

// Two persons a few years apart, as a chart shows them.
const qint64 daysLived[] = {12345, 11111};
const QRgb colors[] = {qRgb(0xC0, 0, 0), qRgb(0, 0x60, 0xC0)};
constexpr int period = 33;
constexpr float W = 28.0f;
constexpr float H = 23.474f;

} // namespace

Q_DECLARE_METATYPE(chartFile::Format)

class BenchChart : public QObject
{
    Q_OBJECT

private slots:
    void rawFloor();
    void view();
    void navigationClick();
    void namesAtTheLimit_data();
    void namesAtTheLimit();
    void exportSheet_data();
    void exportSheet();
};

// The least a view can cost: clear a plain image of the canvas's size and
// write both curves' visible points straight into its pixels.
void BenchChart::rawFloor()
{
    QImage image(767, 249, QImage::Format_RGB32);
    const float unitX = image.width() / W;
    const float unitY = image.height() / H;
    const float width = image.width();
    const float height = image.height();
    QBENCHMARK {
        image.fill(Qt::white);
        uchar *const bits = image.bits();
        const qsizetype bytesPerLine = image.bytesPerLine();
        for (int person = 0; person < 2; ++person) {
            const QRgb color = colors[person];
            cycleTrace::TraceCycle(daysLived[person], period, W, H, [=](float x, float y) {
                const float px = x * unitX;
                const float py = y * unitY;
                if (px >= 0 && px < width && py >= 0 && py < height)
                    reinterpret_cast<QRgb *>(bits + static_cast<int>(py) * bytesPerLine)[static_cast<int>(px)] = color;
            });
        }
    }
}

// One view on the chart canvas: clear it and draw both persons' curves.
void BenchChart::view()
{
    ChartCanvas canvas;
    canvas.resize(767, 249);
    canvas.setScaleWidth(W);
    QBENCHMARK {
        canvas.clear();
        for (int person = 0; person < 2; ++person)
            canvas.plot(colors[person], [person](const ChartCanvas::Plotter &plotter) {
                cycleTrace::TraceCycle(daysLived[person], period, W, H, plotter);
            });
    }
}

// One click on ">" in a shown chart window, until the window is repainted:
// the report dates, the view, the grid and the paint.
void BenchChart::navigationClick()
{
    modBiorhythm::SharedState state;
    enterSamplePersons(state);
    frmBio chart(state);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    auto *next = chart.findChild<QPushButton *>(QStringLiteral("cmdNextDay"));
    QBENCHMARK {
        next->click();
        QApplication::processEvents();
    }
}

void BenchChart::namesAtTheLimit_data()
{
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<QString>("what");
    for (const bool mixed : {false, true}) {
        const char *text = mixed ? "mixed scripts" : "plain";
        for (const char *what : {"open", "paint", "view change"})
            QTest::addRow("%s, %s", what, text) << mixed << QString::fromLatin1(what);
    }
}

// The chart window with both names as long as a name can be: opened and
// painted; one paint of the whole window; or one change of view until the
// window is repainted.
void BenchChart::namesAtTheLimit()
{
    QFETCH(bool, mixed);
    QFETCH(QString, what);
    modBiorhythm::SharedState state;
    const QString name = mixed ? mixedScripts(textLimit::maxLength) : QString(textLimit::maxLength, QLatin1Char('n'));
    enterPersons(state, {{name, ann.birth, ann.report, ann.color},
                         {name.right(name.size() - 1) + QLatin1Char('b'), bob.birth, bob.report, bob.color}});
    if (what == QLatin1String("open")) {
        QBENCHMARK {
            frmBio chart(state);
            chart.show();
            chart.grab();
        }
        return;
    }
    frmBio chart(state);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    if (what == QLatin1String("view change")) {
        QPushButton *views[] = {chart.findChild<QPushButton *>(QStringLiteral("cmdEmotional")),
                                chart.findChild<QPushButton *>(QStringLiteral("cmdPhysical"))};
        int next = 0;
        QBENCHMARK {
            views[next]->click();
            next = 1 - next;
            QApplication::processEvents();
        }
    } else {
        QImage picture(chart.size(), QImage::Format_ARGB32_Premultiplied);
        QBENCHMARK {
            chart.render(&picture);
        }
    }
}

// The chart shared as a page, written to memory: drawn, encoded, complete.
void BenchChart::exportSheet_data()
{
    QTest::addColumn<chartFile::Format>("format");
    QTest::newRow("PNG") << chartFile::Format::Png;
    QTest::newRow("SVG") << chartFile::Format::Svg;
    QTest::newRow("PDF") << chartFile::Format::Pdf;
}

void BenchChart::exportSheet()
{
    QFETCH(chartFile::Format, format);
    modBiorhythm::SharedState state;
    enterSamplePersons(state);
    modBiorhythm::computeCompatibility(state);
    const ChartSheet sheet = chartSheet(state, cycleViews::physical(), QLocale());
    QBENCHMARK {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!chartExport::writeSheet(sheet, format, buffer))
            QFAIL("the sheet was not written");
    }
}

QTEST_MAIN(BenchChart)
#include "bench_chart.moc"

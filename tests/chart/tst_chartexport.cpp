// Sharing the chart: the page as PNG, SVG, PDF and print, each compared with
// the chart canvas drawn at the same size; the window's menu, keys, file
// dialog and error messages.

#include "chart/chartcanvas.h"
#include "chart/chartexport.h"
#include "chart/frmbio.h"
#include "chart/printqueue.h"
#include "state/chartsheet.h"
#include "state/compatibility.h"
#include "state/cycletrace.h"
#include "state/cycleviews.h"
#include "state/modbiorhythm.h"
#include "support/accessibleevents.h"
#include "support/children.h"
#include "support/fulldisk.h"
#include "support/longtext.h"
#include "support/modalwatcher.h"
#include "support/platformtraits.h"
#include "support/samplepersons.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

// As Qt's print dialog passes its CUPS choices on: a private header.
#include <QtPrintSupport/private/qcups_p.h>

#include <cups/cups.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using chartFile::Format;

// How a page leaves the program: saved in one of the formats, or printed.
enum class Output { Png, Svg, Pdf, Printed };

Q_DECLARE_METATYPE(chartFile::Format)
Q_DECLARE_METATYPE(Output)

namespace {

// The pixels of one person's colour (a curve, a swatch, a name): those
// clearly of that person's hue, so that grey grid lines, black text and the
// faint edges of smoothed lines do not count.
QList<QPoint> personPixels(const QImage &image, const QColor &color)
{
    QList<QPoint> points;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int channels[] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            const int wanted[] = {color.red(), color.green(), color.blue()};
            // The channel the colour is strongest in stands out from the others.
            const int strongest = int(std::max_element(wanted, wanted + 3) - wanted);
            int others = 0;
            for (int c = 0; c < 3; ++c) {
                if (c != strongest)
                    others = std::max(others, channels[c]);
            }
            if (channels[strongest] - others > 40)
                points << QPoint(x, y);
        }
    }
    return points;
}

// The points of `from` that have no point of `to` within one pixel.
int strayPixels(const QList<QPoint> &from, const QList<QPoint> &to, const QSize &size)
{
    std::vector<bool> inTo(size_t(size.width()) * size_t(size.height()));
    for (const QPoint &p : to)
        inTo[size_t(p.y()) * size_t(size.width()) + size_t(p.x())] = true;
    const auto near = [&](const QPoint &p) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (q.x() >= 0 && q.y() >= 0 && q.x() < size.width() && q.y() < size.height()
                    && inTo[size_t(q.y()) * size_t(size.width()) + size_t(q.x())])
                    return true;
            }
        }
        return false;
    };
    return int(std::count_if(from.begin(), from.end(), [&](const QPoint &p) { return !near(p); }));
}

// The chart canvas of the window, at `size` pixels, showing the sheet's view.
QImage canvasAt(const ChartSheet &sheet, const QSize &size)
{
    ChartCanvas canvas;
    canvas.resize(size);
    canvas.setScaleWidth(28.0f);
    canvas.clear();
    const chartGrid::CanvasScale scale = canvas.scale();
    for (const ChartSheet::Person &person : sheet.persons) {
        canvas.plot(person.color.rgb(), [&](const ChartCanvas::Plotter &plotter) {
            cycleTrace::TraceCycle(person.daysLived, sheet.period, scale.width, scale.height, plotter);
        });
    }
    return canvas.picture();
}

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

QImage rasterisedPdf(const QString &file, int dpi)
{
    const QString prefix = file + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), file, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where the canvas's grey frame starts on a page that should show it about
// `frame`: the first row and column with a grey run over half its length.
QPoint frameCorner(const QImage &page, const QRectF &frame)
{
    const auto grey = [&page](int x, int y) {
        const QRgb p = page.pixel(x, y);
        return qAbs(qRed(p) - qGreen(p)) < 12 && qAbs(qGreen(p) - qBlue(p)) < 12 && qRed(p) > 110 && qRed(p) < 200;
    };
    int top = -1;
    for (int y = 0; y < page.height() && top < 0; ++y) {
        int run = 0;
        for (int x = qRound(frame.left()) + 4; x < qRound(frame.right()) - 4; ++x)
            run += grey(x, y);
        if (run > frame.width() / 2)
            top = y;
    }
    int left = -1;
    for (int x = 0; x < page.width() && left < 0; ++x) {
        int run = 0;
        for (int y = qRound(frame.top()) + 4; y < qRound(frame.bottom()) - 4; ++y)
            run += grey(x, y);
        if (run > frame.height() / 2)
            left = x;
    }
    return QPoint(left, top);
}

// A folder in the system's temporary folder that another account can reach:
// in it "shared", open to all as /tmp is, and "home", the user's own.
class SharedFolders
{
public:
    SharedFolders()
        : m_base(QDir(QStringLiteral("/tmp")).filePath(QStringLiteral("tst_chartexport-XXXXXX")))
    {
        m_valid = m_base.isValid() && ::chmod(QFile::encodeName(m_base.path()).constData(), 0755) == 0
            && QDir().mkdir(shared()) && ::chmod(QFile::encodeName(shared()).constData(), 01777) == 0
            && QDir().mkdir(home()) && ::chmod(QFile::encodeName(home()).constData(), 0700) == 0;
    }
    bool isValid() const { return m_valid; }
    QString shared() const { return m_base.filePath(QStringLiteral("shared")); }
    QString home() const { return m_base.filePath(QStringLiteral("home")); }

private:
    QTemporaryDir m_base;
    bool m_valid = false;
};

// Another account ("nobody", a process of its own) makes `link` point to
// `target`; false where this process may not start one (it is not root).
bool anotherAccountLinks(const QString &target, const QString &link)
{
    if (::geteuid() != 0)
        return false;
    QProcess ln;
    ln.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                         QStringLiteral("--clear-groups"), QStringLiteral("ln"), QStringLiteral("-s"),
                                         target, link});
    return ln.waitForFinished(30000) && ln.exitStatus() == QProcess::NormalExit && ln.exitCode() == 0;
}

// Saves through Qt's file dialog as a person does, once it has come up with
// the keyboard: in `folder`, with the type `typeSteps` down its list chosen
// there (the list then has the keyboard), and with `name` (a name or a whole
// path) in the "File name" box when it is not empty. Filled in before the
// dialog was active, it took some of this and not the rest, by chance:
// selectFile(), which the window calls too, leaves the name box alone while
// the box has the keyboard.
void saveThrough(QFileDialog *files, const QString &folder, int typeSteps = 0, const QString &name = QString())
{
    // A check that fails closes the dialog, so that the window goes on.
    auto closeUnlessSaved = qScopeGuard([files] {
        if (files->isVisible())
            files->reject();
    });
    QVERIFY(activateForTest(files));
    files->setDirectory(folder);
    auto *types = childNamed<QComboBox>(files, "fileTypeCombo");
    QVERIFY(types);
    types->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < typeSteps; ++i)
        QTest::keyClick(types, Qt::Key_Down);
    if (!name.isEmpty()) {
        auto *box = childNamed<QLineEdit>(files, "fileNameEdit");
        QVERIFY(box);
        box->setFocus(Qt::MouseFocusReason);
        box->setText(name);
    }
    // As its Save button does; from the dialog's own event loop, so that the
    // watcher answers a question the dialog may ask first ("already exists").
    closeUnlessSaved.dismiss();
    QMetaObject::invokeMethod(files, &QDialog::accept, Qt::QueuedConnection);
}

// The test's print server (tests/print/cups.sh) stopped with SIGSTOP for as
// long as this lives: it takes connections and answers nothing. It goes on
// again when this goes, or after `most` should the test be held up.
class StoppedPrintServer
{
public:
    StoppedPrintServer(pid_t server, std::chrono::seconds most)
        : m_server(server)
        , m_watchdog([this, most] {
            std::unique_lock<std::mutex> lock(m_ending);
            m_ended.wait_for(lock, most, [this] { return m_done; });
            ::kill(m_server, SIGCONT);
        })
    {
        m_stopped = ::kill(m_server, SIGSTOP) == 0;
    }
    ~StoppedPrintServer()
    {
        {
            const std::lock_guard<std::mutex> lock(m_ending);
            m_done = true;
        }
        m_ended.notify_all();
        m_watchdog.join();
    }
    StoppedPrintServer(const StoppedPrintServer &) = delete;
    StoppedPrintServer &operator=(const StoppedPrintServer &) = delete;

    bool stopped() const { return m_stopped; }

private:
    const pid_t m_server;
    std::mutex m_ending;
    std::condition_variable m_ended;
    bool m_done = false;
    bool m_stopped = false;
    std::thread m_watchdog;
};

// The jobs named `name` on `queue` of the test's print server, held or done,
// each as its attributes' names and values in the print server's words.
QList<QMap<QByteArray, QString>> jobsNamed(const QString &queue, const QString &name)
{
    QList<QMap<QByteArray, QString>> jobs;
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    if (!http)
        return jobs;
    httpSetTimeout(http, 30, nullptr, nullptr);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.toUtf8().constData());
    ipp_t *question = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(question, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(question, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    // The jobs' names are shown to their owner alone.
    ippAddString(question, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    const char *const wanted[] = {"job-id", "job-name", "job-state", "landscape", "orientation-requested"};
    ippAddStrings(question, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)),
                  nullptr, wanted);
    ipp_t *answer = cupsDoRequest(http, question, "/");
    QMap<QByteArray, QString> job;
    const auto keep = [&] {
        if (job.value("job-name") == name)
            jobs.append(job);
        job.clear();
    };
    for (ipp_attribute_t *attribute = ippFirstAttribute(answer); attribute; attribute = ippNextAttribute(answer)) {
        if (!ippGetName(attribute)) { // between two jobs
            keep();
            continue;
        }
        if (ippGetGroupTag(attribute) != IPP_TAG_JOB)
            continue;
        char value[1024];
        ippAttributeString(attribute, value, sizeof value);
        job.insert(ippGetName(attribute), QString::fromUtf8(value));
    }
    keep();
    ippDelete(answer);
    httpClose(http);
    return jobs;
}

// Takes the job with that id off `queue`, done or not.
void cancelJob(const QString &queue, const QString &id)
{
    QProcess::execute(QStringLiteral("cancel"), {QStringLiteral("-x"), queue + QLatin1Char('-') + id});
}

} // namespace

class TestChartExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outputsMatchTheCanvas_data();
    void outputsMatchTheCanvas();
    void vectorsNotPixels();
    void namesOfAnyKindStayText();
    void printedPageMatchesTheCanvas();
    void printedPageIsFitted_data();
    void printedPageIsFitted();
    void printedThroughACupsQueue();
    void dialogsCupsChoicesGoWithTheJob();
    void orientationGoesWithTheJob_data();
    void orientationGoesWithTheJob();
    void anInstancePrintsOnItsQueue();
    void documentRefusedAtItsEndIsSaid();
    void savedFilesSayWhatTheyAre_data();
    void savedFilesSayWhatTheyAre();
    void failedSavesLeaveNothing_data();
    void failedSavesLeaveNothing();

    void menuOffersSharing_data();
    void menuOffersSharing();
    void copyPutsThePageOnTheClipboard();
    void copiedPageReachesOtherPrograms();
    void saveThroughTheWindow_data();
    void saveThroughTheWindow();
    void saveFailureIsReported();
    void strangeNamesStayInTheFolder();
    void printingWithoutAPrintServer();
    void saveRefusesAnotherAccountsLink();
    void printDialogOffersNoFile();
    void printingOnAQueueSaysWhatWentWrong_data();
    void printingOnAQueueSaysWhatWentWrong();
    void sendingWhileThePrintServerHasStopped();
    void printingWhileThePrintServerHasStopped();
    void legendNamesKeepToTheirColumns_data();
    void legendNamesKeepToTheirColumns();

private:
    ChartSheet sampleSheet(const CycleView &view) const;
    QImage pageAsPixels(const ChartSheet &sheet, Output output, qreal &scale);
    QString print(const ChartSheet &sheet, const QPageSize &size, QPageLayout::Orientation orientation,
                  const QMarginsF &margins, QPrinter &printer);

    modBiorhythm::SharedState m_state;
    QTemporaryDir m_dir;
    int m_printed = 0;
    int m_pages = 0;
};

void TestChartExport::initTestCase()
{
    // Qt's own file and print dialogs, which a test can fill in; the program
    // takes the desktop's where there is one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    enterSamplePersons(m_state);
    modBiorhythm::computeCompatibility(m_state);
}

ChartSheet TestChartExport::sampleSheet(const CycleView &view) const
{
    return chartSheet(m_state, view, QLocale());
}

// The page as it comes out, made into pixels: the PNG as written (at twice
// the sheet's size), the SVG drawn, the PDF saved or as a print queue gets
// it (on paper the sheet's size) rasterised at the sheet's size.
// `scale` says how many pixels a sheet unit became; a null picture when the
// page did not come out.
QImage TestChartExport::pageAsPixels(const ChartSheet &sheet, Output output, qreal &scale)
{
    scale = 1;
    const QString path = m_dir.filePath(QStringLiteral("page-%1").arg(++m_pages));
    switch (output) {
    case Output::Png:
        scale = 2;
        return chartExport::saveSheet(sheet, path, Format::Png) ? QImage() : QImage(path, "PNG");
    case Output::Svg: {
        if (chartExport::saveSheet(sheet, path, Format::Svg))
            return QImage();
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return QImage();
        QImage page(chartExport::sheetSize.toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        renderer.render(&painter);
        return page;
    }
    case Output::Pdf:
        return chartExport::saveSheet(sheet, path, Format::Pdf) ? QImage() : rasterisedPdf(path, 72);
    case Output::Printed: {
        QPrinter printer(QPrinter::HighResolution);
        const QPageSize sheetPage(chartExport::sheetSize, QPageSize::Point, QString(), QPageSize::ExactMatch);
        const QString printed = print(sheet, sheetPage, QPageLayout::Portrait, QMarginsF(), printer);
        return printed.isEmpty() ? QImage() : rasterisedPdf(printed, 72);
    }
    }
    return QImage();
}

void TestChartExport::outputsMatchTheCanvas_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<int>("view");
    QTest::newRow("PNG, physical") << Output::Png << 0;
    QTest::newRow("PNG, intellectual") << Output::Png << 2;
    QTest::newRow("SVG, emotional") << Output::Svg << 1;
    QTest::newRow("PDF, physical") << Output::Pdf << 0;
    QTest::newRow("PDF, intellectual") << Output::Pdf << 2;
}

// Each output, made into pixels at its own size (the PNG at twice the
// sheet's), holds each person's curve where the canvas of that size has it,
// within a pixel either way; and the texts are there.
void TestChartExport::outputsMatchTheCanvas()
{
    QFETCH(Output, output);
    QFETCH(int, view);
    const CycleView *views[] = {&cycleViews::physical(), &cycleViews::emotional(), &cycleViews::intellectual()};
    const ChartSheet sheet = sampleSheet(*views[view]);
    qreal scale = 1;
    const QImage page = pageAsPixels(sheet, output, scale);
    QCOMPARE(page.size(), (chartExport::sheetSize * scale).toSize());

    if (output == Output::Pdf) {
        const QString path = m_dir.filePath(QStringLiteral("texts.pdf"));
        QCOMPARE(chartExport::saveSheet(sheet, path, Format::Pdf), std::nullopt);
        const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
        QStringList wanted{sheet.title, sheet.dateText};
        for (const ChartSheet::Person &person : sheet.persons)
            wanted << person.name;
        for (const QString &caption : sheet.captions)
            wanted << caption;
        for (const QString &piece : wanted)
            QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral(" not in: ") + text));
    }

    const QRect canvas = QRectF(chartExport::canvasArea().topLeft() * scale, chartExport::canvasArea().size() * scale)
                             .toAlignedRect();
    const QImage shown = canvasAt(sheet, canvas.size());
    const QImage exported = page.copy(canvas);
    for (const ChartSheet::Person &person : sheet.persons) {
        const QList<QPoint> onScreen = personPixels(shown, person.color);
        const QList<QPoint> inFile = personPixels(exported, person.color);
        QVERIFY(onScreen.size() > canvas.width());
        QVERIFY(inFile.size() > canvas.width());
        QCOMPARE(strayPixels(onScreen, inFile, canvas.size()), 0);
        QCOMPARE(strayPixels(inFile, onScreen, canvas.size()), 0);
    }
}

// SVG and PDF carry the curves as paths, and no picture.
void TestChartExport::vectorsNotPixels()
{
    const ChartSheet sheet = sampleSheet(cycleViews::emotional());
    QBuffer svg;
    QVERIFY(svg.open(QIODevice::WriteOnly));
    QVERIFY(chartExport::writeSheet(sheet, Format::Svg, svg));
    QVERIFY(svg.data().contains("<path"));
    QVERIFY(!svg.data().contains("<image"));
    for (const QString &piece : {sheet.title, sheet.persons[0].name, sheet.captions[2]})
        QVERIFY2(svg.data().contains(piece.toUtf8()), qPrintable(piece));

    QBuffer pdf;
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    QVERIFY(chartExport::writeSheet(sheet, Format::Pdf, pdf));
    QVERIFY(pdf.data().startsWith("%PDF"));
    QVERIFY(!pdf.data().contains("/Subtype /Image"));
}

QString TestChartExport::print(const ChartSheet &sheet, const QPageSize &size, QPageLayout::Orientation orientation,
                               const QMarginsF &margins, QPrinter &printer)
{
    const QString path = m_dir.filePath(QStringLiteral("printed-%1.pdf").arg(++m_printed));
    // The printer's settings alone, not those of a printer that may be there.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(size);
    printer.setPageOrientation(orientation);
    printer.setPageMargins(margins, QPageLayout::Point);
    const QByteArray pdf = chartExport::pdfFor(sheet, printer);
    QFile file(path);
    return !pdf.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.flush()
        ? path
        : QString();
}

// Names with markup, control characters, line breaks, right-to-left text,
// emoji or great length: the SVG stays a valid drawing holding the names as
// text, the PDF and PNG are written.
void TestChartExport::namesOfAnyKindStayText()
{
    ChartSheet sheet = sampleSheet(cycleViews::physical());
    sheet.persons[0].name = QString::fromUtf8("<b>Ann</b> & \"Co\"\x01\x1b\nLee\u202E");
    sheet.persons[1].name =
        QString::fromUtf8("\u05D3\u05D5\u05D3 \U0001F469\u200D\U0001F4BB ") + QString(5000, QLatin1Char('x'));
    QBuffer svg;
    QVERIFY(svg.open(QIODevice::WriteOnly));
    QVERIFY(chartExport::writeSheet(sheet, Format::Svg, svg));
    QVERIFY(QSvgRenderer(svg.data()).isValid());
    QVERIFY(svg.data().contains("&lt;b&gt;Ann&lt;/b&gt; &amp; "));
    QVERIFY(!svg.data().contains('\x01'));
    QVERIFY(!svg.data().contains(QString(200, QLatin1Char('x')).toUtf8())); // cut short with "…"
    for (const Format format : {Format::Pdf, Format::Png}) {
        QBuffer out;
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(chartExport::writeSheet(sheet, format, out));
        QVERIFY(out.size() > 1000);
    }
}

// Printed through Qt Print Support into a PDF the size of the sheet: one
// page, the texts, and the curves where the canvas of that size has them.
void TestChartExport::printedPageMatchesTheCanvas()
{
    const ChartSheet sheet = sampleSheet(cycleViews::physical());
    QPrinter printer(QPrinter::HighResolution);
    const QPageSize sheetPage(chartExport::sheetSize, QPageSize::Point, QString(), QPageSize::ExactMatch);
    const QString path = print(sheet, sheetPage, QPageLayout::Portrait, QMarginsF(), printer);
    QVERIFY(!path.isEmpty());

    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    for (const QString &piece : {sheet.title, sheet.dateText, sheet.persons[1].name, sheet.captions[0]})
        QVERIFY2(text.contains(piece), qPrintable(piece));
    QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page

    const QImage page = rasterisedPdf(path, 72);
    QCOMPARE(page.size(), chartExport::sheetSize.toSize());
    const QRect canvas = chartExport::canvasArea().toAlignedRect();
    const QImage shown = canvasAt(sheet, canvas.size());
    const QImage printed = page.copy(canvas);
    for (const ChartSheet::Person &person : sheet.persons) {
        const QList<QPoint> onScreen = personPixels(shown, person.color);
        const QList<QPoint> onPaper = personPixels(printed, person.color);
        QVERIFY(onPaper.size() > canvas.width());
        QCOMPARE(strayPixels(onScreen, onPaper, canvas.size()), 0);
        QCOMPARE(strayPixels(onPaper, onScreen, canvas.size()), 0);
    }
}

void TestChartExport::printedPageIsFitted_data()
{
    QTest::addColumn<QPageSize>("size");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::newRow("A4 landscape") << QPageSize(QPageSize::A4) << QPageLayout::Landscape;
    QTest::newRow("A4 portrait") << QPageSize(QPageSize::A4) << QPageLayout::Portrait;
    QTest::newRow("Letter landscape") << QPageSize(QPageSize::Letter) << QPageLayout::Landscape;
}

// On a real page the sheet is as large as the printable area allows, in
// either orientation, and centred in it: the canvas's frame is found where
// the fit puts it.
void TestChartExport::printedPageIsFitted()
{
    QFETCH(QPageSize, size);
    QFETCH(QPageLayout::Orientation, orientation);
    QPrinter printer(QPrinter::HighResolution);
    const QString path = print(sampleSheet(cycleViews::emotional()), size, orientation, QMarginsF(36, 36, 36, 36),
                               printer);
    QVERIFY(!path.isEmpty());
    const QImage page = rasterisedPdf(path, 72).convertToFormat(QImage::Format_RGB32);
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    QCOMPARE(page.size(), printer.pageLayout().fullRect(QPageLayout::Point).size().toSize());

    const QTransform fit = chartExport::fitToPage(QRectF(QPointF(), paint.size()))
        * QTransform::fromTranslate(paint.left(), paint.top());
    const QRectF sheetOnPage = fit.mapRect(QRectF(QPointF(), chartExport::sheetSize));
    // As large as it fits, proportions kept, centred.
    QVERIFY(qFuzzyCompare(sheetOnPage.width(), paint.width()) || qFuzzyCompare(sheetOnPage.height(), paint.height()));
    QVERIFY(sheetOnPage.width() <= paint.width() + 0.01 && sheetOnPage.height() <= paint.height() + 0.01);
    QVERIFY(qAbs(sheetOnPage.center().x() - paint.center().x()) < 0.01);
    QVERIFY(qAbs(sheetOnPage.center().y() - paint.center().y()) < 0.01);

    // The frame's top and left lines on the page.
    const QRectF frame = fit.mapRect(chartExport::canvasArea());
    const QPoint found = frameCorner(page, frame);
    const int top = found.y();
    const int left = found.x();
    QVERIFY2(qAbs(top - (frame.top() - 1)) <= 1.5, qPrintable(QStringLiteral("%1 %2").arg(top).arg(frame.top())));
    QVERIFY2(qAbs(left - (frame.left() - 1)) <= 1.5, qPrintable(QStringLiteral("%1 %2").arg(left).arg(frame.left())));
}

// Printed as a person prints: to a CUPS queue by its name, through the
// spooler, its filters and the CUPS-PDF printer (tests/print/cups.sh). What
// comes out is one page, the sheet fitted to A4 landscape with both curves.
void TestChartExport::printedThroughACupsQueue()
{
    const QString queue = qEnvironmentVariable("VOREL_CUPS_PRINTER");
    if (queue.isEmpty())
        QSKIP("needs a CUPS server; runs as tst_chartexport_on_cups");
    const QDir output(qEnvironmentVariable("VOREL_CUPS_OUTPUT"));
    const ChartSheet sheet = sampleSheet(cycleViews::intellectual());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    QCOMPARE(printer.printerName(), queue);
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
    const QString job = QStringLiteral("vorel-chart-%1").arg(QCoreApplication::applicationPid());
    printer.setDocName(job);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    QCOMPARE(printQueue::sendToQueue(printQueue::requestFor(printer), chartExport::pdfFor(sheet, printer),
                                     printQueue::jobPatience),
             std::nullopt);

    // CUPS-PDF names the file after the job and writes it last of all.
    QString path;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QStringList found = output.entryList({job + QStringLiteral("*.pdf")}, QDir::Files);
            path = found.isEmpty() ? QString() : output.filePath(found[0]);
            return !path.isEmpty() && readAll(path).trimmed().endsWith("%%EOF");
        }(),
        60000);
    // Taken out of the user's PDF folder into the test's own.
    const QString printed = m_dir.filePath(QStringLiteral("cups.pdf"));
    QVERIFY(QFile::copy(path, printed));
    QVERIFY(QFile::remove(path));
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {printed, QStringLiteral("-")}));
    QImage page = rasterisedPdf(printed, 72).convertToFormat(QImage::Format_RGB32);
    // CUPS-PDF makes its PDF from PostScript, which keeps the shapes of the
    // letters but not which letters they are: the texts are checked in the
    // PDF that Qt writes itself (outputsMatchTheCanvas).
    QCOMPARE(text.count(QLatin1Char('\f')), 1);

    // The paper is upright: a landscape page comes out turned a quarter,
    // either way; turned back, it reads as sent.
    const QSize landscape = QPageSize(QPageSize::A4).size(QPageSize::Point).transposed().toSize();
    if (page.size() == landscape.transposed()) {
        const QImage left = page.transformed(QTransform().rotate(-90));
        const QImage right = page.transformed(QTransform().rotate(90));
        // The title stands at the top left of the sheet: dark pixels there.
        const auto inked = [](const QImage &image) {
            int dark = 0;
            for (int y = 0; y < image.height() / 8; ++y)
                for (int x = 0; x < image.width() / 3; ++x)
                    dark += qGray(image.pixel(x, y)) < 96;
            return dark;
        };
        page = inked(left) > inked(right) ? left : right;
    }
    QCOMPARE(page.size(), landscape);
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    const QTransform fit = chartExport::fitToPage(QRectF(QPointF(), paint.size()))
        * QTransform::fromTranslate(paint.left(), paint.top());
    const QRectF frame = fit.mapRect(chartExport::canvasArea());
    const QPoint found = frameCorner(page, frame);
    // The printer's filters may move the page by a point or two.
    const QString where = QStringLiteral("frame at %1,%2, fitted at %3,%4")
                              .arg(found.x()).arg(found.y()).arg(frame.left()).arg(frame.top());
    QVERIFY2(qAbs(found.y() - (frame.top() - 1)) <= 3, qPrintable(where));
    QVERIFY2(qAbs(found.x() - (frame.left() - 1)) <= 3, qPrintable(where));
    for (const ChartSheet::Person &person : sheet.persons)
        QVERIFY(personPixels(page.copy(frame.toRect()), person.color).size() > frame.width());
}

// What Qt's print dialog chose for CUPS beyond QPrinter's settings (pages
// per sheet, odd or even pages, the printer's own options) goes with the
// job: the dialog hands it to Qt's print engine for a CUPS queue, under a
// private key that the job's request reads.
void TestChartExport::dialogsCupsChoicesGoWithTheJob()
{
    const QString queue = qEnvironmentVariable("VOREL_CUPS_PRINTER");
    if (queue.isEmpty())
        QSKIP("needs a CUPS server; runs as tst_chartexport_on_cups");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
    // As the dialog sets them when accepted.
    QCUPSSupport::setPagesPerSheetLayout(&printer, QCUPSSupport::FourPagesPerSheet,
                                         QCUPSSupport::LeftToRightTopToBottom);
    QCUPSSupport::setPageSet(&printer, QCUPSSupport::OddPages);
    const auto options = printQueue::requestFor(printer).options;
    const auto has = [&options](const char *name, const char *value) {
        return options.contains(std::pair<QByteArray, QByteArray>(name, value));
    };
    QVERIFY(has("number-up", "4"));
    QVERIFY(has("page-set", "odd"));
}

void TestChartExport::orientationGoesWithTheJob_data()
{
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::newRow("portrait") << QPageLayout::Portrait;
    QTest::newRow("landscape") << QPageLayout::Landscape;
}

// The page's orientation reaches the print server with the job, as the
// job's attributes there show: landscape only for a landscape page. (The
// job is held there, not printed.)
void TestChartExport::orientationGoesWithTheJob()
{
    QFETCH(QPageLayout::Orientation, orientation);
    const QString queue = qEnvironmentVariable("VOREL_CUPS_PRINTER");
    if (queue.isEmpty())
        QSKIP("needs a CUPS server; runs as tst_chartexport_on_cups");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    const QString job = QStringLiteral("vorel-%1-%2").arg(QTest::currentDataTag()).arg(QCoreApplication::applicationPid());
    printer.setDocName(job);
    printer.setPageOrientation(orientation);
    printQueue::Request request = printQueue::requestFor(printer);
    request.options.append(std::pair<QByteArray, QByteArray>("job-hold-until", "indefinite"));
    QCOMPARE(printQueue::sendToQueue(request, chartExport::pdfFor(sampleSheet(cycleViews::physical()), printer),
                                     printQueue::jobPatience),
             std::nullopt);
    const auto jobs = jobsNamed(queue, job);
    QCOMPARE(jobs.size(), 1);
    const auto goes = qScopeGuard([&] { cancelJob(queue, jobs[0].value("job-id")); });
    const QMap<QByteArray, QString> &attributes = jobs[0];
    // CUPS keeps the "landscape" option as it came (false unless "true"),
    // or the orientation asked for in IPP's words.
    const bool landscape = attributes.value("landscape") == QLatin1String("true")
        || attributes.value("orientation-requested") == QLatin1String("landscape");
    QCOMPARE(landscape, orientation == QPageLayout::Landscape);
}

// A queue's instance ("queue/instance", as lpoptions makes one: the queue
// with options of its own) is not a queue of the print server: the job goes
// to the queue itself.
void TestChartExport::anInstancePrintsOnItsQueue()
{
    const QString queue = qEnvironmentVariable("VOREL_CUPS_PRINTER");
    const QString instance = qEnvironmentVariable("VOREL_CUPS_INSTANCE");
    if (instance.isEmpty())
        QSKIP("needs a CUPS server; runs as tst_chartexport_on_cups");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(instance);
    QCOMPARE(printer.printerName(), instance);
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
    const QString job = QStringLiteral("vorel-instance-%1").arg(QCoreApplication::applicationPid());
    printer.setDocName(job);
    printQueue::Request request = printQueue::requestFor(printer);
    request.options.append(std::pair<QByteArray, QByteArray>("job-hold-until", "indefinite"));
    QCOMPARE(printQueue::sendToQueue(request, chartExport::pdfFor(sampleSheet(cycleViews::physical()), printer),
                                     printQueue::jobPatience),
             std::nullopt);
    const auto jobs = jobsNamed(queue, job);
    QCOMPARE(jobs.size(), 1);
    cancelJob(queue, jobs[0].value("job-id"));
}

// A queue may take the job and refuse its document only once it has it all
// (here a printer that takes no PDF): that is said, and the job left
// without a document is cancelled.
void TestChartExport::documentRefusedAtItsEndIsSaid()
{
    const QString queue = qEnvironmentVariable("VOREL_CUPS_NO_PDF");
    if (queue.isEmpty())
        QSKIP("needs a CUPS server; runs as tst_chartexport_on_cups");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    const QString job = QStringLiteral("vorel-refused-%1").arg(QCoreApplication::applicationPid());
    printer.setDocName(job);
    const auto problem = printQueue::sendToQueue(
        printQueue::requestFor(printer), chartExport::pdfFor(sampleSheet(cycleViews::physical()), printer),
        printQueue::jobPatience);
    QCOMPARE(problem, QStringLiteral("Unsupported document-format \"application/pdf\"."));
    const auto jobs = jobsNamed(queue, job);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].value("job-state"), QStringLiteral("canceled"));
}

void TestChartExport::savedFilesSayWhatTheyAre_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("PNG") << Format::Png << QByteArray("\x89PNG\r\n");
    QTest::newRow("SVG") << Format::Svg << QByteArray("<?xml");
    QTest::newRow("PDF") << Format::Pdf << QByteArray("%PDF-");
}

void TestChartExport::savedFilesSayWhatTheyAre()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, magic);
    const QString path = m_dir.filePath(QStringLiteral("magic.") + chartFile::suffixOf(format));
    const ChartSheet sheet = sampleSheet(cycleViews::physical());
    QCOMPARE(chartExport::saveSheet(sheet, path, format), std::nullopt);
    QVERIFY(readAll(path).startsWith(magic));
    if (format == Format::Png) {
        // Every pixel of the page, and the resolution of twice a 96 dpi screen.
        const QImage read(path);
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), chartExport::sheetImage(sheet));
        QCOMPARE(read.dotsPerMeterX(), 7559);
        QCOMPARE(read.dotsPerMeterY(), 7559);
    }
}

void TestChartExport::failedSavesLeaveNothing_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<Format>("format");
    QTest::newRow("folder nobody may write in") << "/proc/chart.png" << Format::Png;
    QTest::newRow("read-only folder") << "read-only/chart.svg" << Format::Svg;
    QTest::newRow("a folder at the name") << "folder" << Format::Pdf;
    QTest::newRow("no room (PNG)") << "full/chart.png" << Format::Png;
    QTest::newRow("no room (SVG)") << "full/chart.svg" << Format::Svg;
    QTest::newRow("no room (PDF)") << "full/chart.pdf" << Format::Pdf;
}

// A save that fails says why, and leaves the folder as it was: no new file,
// no temporary file, an earlier file of that name unharmed.
void TestChartExport::failedSavesLeaveNothing()
{
    QFETCH(QString, where);
    QFETCH(Format, format);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir folder(scratch.path());
    const QString path = where.startsWith(QLatin1Char('/')) ? where : folder.filePath(where);
    const QString parent = QFileInfo(path).path();
    QVERIFY(QDir().mkpath(parent));
    if (where == QLatin1String("folder"))
        QVERIFY(folder.mkdir(where));
    const QByteArray earlier("an earlier chart");
    if (where.startsWith(QLatin1String("full/"))) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(earlier) == earlier.size());
    }
    if (where.startsWith(QLatin1String("read-only/"))) {
        if (::geteuid() == 0)
            QSKIP("permissions do not hold for root; the row under /proc stands in");
        QVERIFY(QFile::setPermissions(parent, QFile::ReadOwner | QFile::ExeOwner));
    }
    // What the folder holds (under /proc, what comes and goes is not ours).
    const bool ours = parent.startsWith(scratch.path());
    const auto entries = [&parent, ours] {
        return ours ? QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) : QStringList();
    };
    const QStringList before = entries();

    std::optional<QString> problem;
    if (where.startsWith(QLatin1String("full/"))) {
        const FullDisk full;
        QVERIFY(full.holds());
        problem = chartExport::saveSheet(sampleSheet(cycleViews::physical()), path, format);
    } else {
        problem = chartExport::saveSheet(sampleSheet(cycleViews::physical()), path, format);
    }
    QFile::setPermissions(parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(problem.has_value());
    QVERIFY(!problem->isEmpty());
    QCOMPARE(entries(), before);
    QVERIFY(!QFileInfo::exists(path) || QFileInfo(path).isDir() || where.startsWith(QLatin1String("full/")));
    if (where.startsWith(QLatin1String("full/")))
        QCOMPARE(readAll(path), earlier);
}

void TestChartExport::menuOffersSharing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right click") << "click";
    QTest::newRow("Menu key") << "menu";
    QTest::newRow("Shift+F10") << "shift+f10";
}

void TestChartExport::menuOffersSharing()
{
    QFETCH(QString, how);
    frmBio window(m_state);
    window.show();
    QVERIFY(activateForTest(&window));
    auto *canvas = childNamed<QWidget>(&window, "picBiorhythm");
    if (how == QLatin1String("click"))
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, canvas->mapTo(&window, QPoint(100, 100)));
    else if (how == QLatin1String("menu"))
        QTest::keyClick(&window, Qt::Key_Menu);
    else
        QTest::keyClick(&window, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text() + QLatin1Char('|') + action->shortcut().toString();
    QCOMPARE(entries, (QStringList{QStringLiteral("Copy Chart|") + QKeySequence(QKeySequence::Copy).toString(),
                                   QStringLiteral("Save Chart As\u2026|") + QKeySequence(QKeySequence::Save).toString(),
                                   QStringLiteral("Print\u2026|") + QKeySequence(QKeySequence::Print).toString()}));
    // Opened from the keyboard, it starts on its first entry, the one a
    // screen reader then reads.
    if (how != QLatin1String("click"))
        QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    // Closed, the screen reader is told where the focus is again.
    AccessibleEvents events;
    menu->close();
    QTRY_VERIFY(events.focused().contains(window.focusWidget()));
    // The menu bar stays as designed.
    QStringList bar;
    for (const QAction *action : window.menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, (QStringList{QStringLiteral("&File"), QStringLiteral("Help"), QStringLiteral("Donate")}));
}

void TestChartExport::copyPutsThePageOnTheClipboard()
{
    frmBio window(m_state);
    window.show();
    QVERIFY(activateForTest(&window));
    QApplication::clipboard()->clear();
    QTest::keySequence(&window, QKeySequence::Copy);
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), (chartExport::sheetSize * 2).toSize());
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             chartExport::sheetImage(sampleSheet(cycleViews::physical())).convertToFormat(QImage::Format_RGB32));
}

// On a real X server another program (xclip) takes the copied page from the
// clipboard as a PNG image.
void TestChartExport::copiedPageReachesOtherPrograms()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server; runs as tst_chartexport_on_x11");
    frmBio window(m_state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    childNamed<QAction>(&window, "actCopyChart")->trigger();

    // The clipboard is served from this process's event loop while xclip reads it.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), QStringList{"-selection", "clipboard", "-t", "image/png", "-o"});
    QTRY_VERIFY_WITH_TIMEOUT(xclip.state() == QProcess::NotRunning, 15000);
    QCOMPARE(xclip.exitStatus(), QProcess::NormalExit);
    QCOMPARE(xclip.exitCode(), 0);
    const QImage taken = QImage::fromData(xclip.readAllStandardOutput(), "PNG");
    QCOMPARE(taken.convertToFormat(QImage::Format_RGB32),
             chartExport::sheetImage(sampleSheet(cycleViews::physical())).convertToFormat(QImage::Format_RGB32));
}

void TestChartExport::saveThroughTheWindow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("offered name") << "" << 0 << "Ann and Bob - Physical - 2023-03-15.png" << QByteArray("\x89PNG");
    QTest::newRow("offered name, SVG chosen") << "" << 1 << "Ann and Bob - Physical - 2023-03-15.svg"
                                             << QByteArray("<?xml");
    QTest::newRow("offered name, PDF chosen") << "" << 2 << "Ann and Bob - Physical - 2023-03-15.pdf"
                                             << QByteArray("%PDF-");
    QTest::newRow("SVG filter, no suffix") << "mine" << 1 << "mine.svg" << QByteArray("<?xml");
    QTest::newRow("PDF filter, no suffix") << "mine" << 2 << "mine.pdf" << QByteArray("%PDF-");
    QTest::newRow("suffix over filter") << "mine.pdf" << 0 << "mine.pdf" << QByteArray("%PDF-");
}

// Ctrl+S: the file dialog offers the persons, view and day in a name, and
// the file is written in the format asked for.
void TestChartExport::saveThroughTheWindow()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ModalWatcher watcher;
    QString offered;
    watcher.dialogHandler = [&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return dialog->reject();
        offered = QFileInfo(files->selectedFiles().value(0)).fileName();
        QCOMPARE(childNamed<QComboBox>(files, "fileTypeCombo")->currentIndex(), 0);
        saveThrough(files, folder.path(), filter, typed);
    };
    frmBio window(m_state);
    window.show();
    QVERIFY(activateForTest(&window));
    QTest::keySequence(&window, QKeySequence::Save);
    QCOMPARE(watcher.takeTexts(), QStringList());
    QCOMPARE(offered, QStringLiteral("Ann and Bob - Physical - 2023-03-15.png"));
    QVERIFY(readAll(QDir(folder.path()).filePath(written)).startsWith(magic));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
}

// A save that fails says so, with the reason, and the window stays.
void TestChartExport::saveFailureIsReported()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("chart.png"));
    ModalWatcher watcher;
    watcher.dialogHandler = [&folder, &path](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return dialog->reject();
        saveThrough(files, folder.path(), 0, path);
    };
    frmBio window(m_state);
    window.show();
    QVERIFY(activateForTest(&window));
    {
        const FullDisk full;
        QVERIFY(full.holds());
        QTest::keySequence(&window, QKeySequence::Save);
    }

    const QString start = QStringLiteral("The chart could not be saved as \"%1\": ").arg(path);
    const QList<ModalWatcher::Message> messages = watcher.messages;
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.startsWith(start) && messages[0].text.size() > start.size(),
             qPrintable(messages[0].text));
    QCOMPARE(messages[0].icon, QMessageBox::Critical);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QVERIFY(window.isVisible());
    QCOMPARE(m_state.currentView, QStringLiteral("Physical"));
}

// Names with path separators, control characters, right-to-left marks and
// emoji: the offered name is one file in the folder chosen.
void TestChartExport::strangeNamesStayInTheFolder()
{
    modBiorhythm::SharedState state;
    enterPersons(state, {{QStringLiteral("../../evil/\u202Egnp.exe\u0001"), ann.birth, ann.report, ann.color},
                         {QString::fromUtf8("\u05D3\u05D5\u05D3 \U0001F469\u200D\U0001F4BB"), bob.birth, bob.report,
                          bob.color}});
    modBiorhythm::computeCompatibility(state);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ModalWatcher watcher;
    watcher.dialogHandler = [&folder](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return dialog->reject();
        saveThrough(files, folder.path());
    };
    frmBio window(state);
    window.show();
    QVERIFY(activateForTest(&window));
    QTest::keySequence(&window, QKeySequence::Save);
    QCOMPARE(watcher.takeTexts(), QStringList());
    const QStringList files = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(files.size(), 1);
    QVERIFY(QFileInfo(QDir(folder.path()).filePath(files[0])).isFile());
    QVERIFY2(files[0].startsWith(QStringLiteral("_.._evil__gnp.exe_ and ")), qPrintable(files[0]));
    QVERIFY(files[0].contains(QString::fromUtf8("\U0001F469\u200D\U0001F4BB")));
}

// With no print server there is no printer: the window says so at once,
// with no print dialog.
void TestChartExport::printingWithoutAPrintServer()
{
    if (printQueue::askPrintServer(printQueue::questionPatience) != printQueue::Server::Absent)
        QSKIP("a print server answers here");
    ModalWatcher watcher;
    bool dialogCame = false;
    watcher.dialogHandler = [&dialogCame](QDialog *dialog) {
        dialogCame = true;
        dialog->reject();
    };
    frmBio window(m_state);
    window.show();
    QVERIFY(activateForTest(&window));
    QTest::keySequence(&window, QKeySequence::Print);
    QTRY_COMPARE(watcher.messages.size(), 1);
    QCOMPARE(watcher.takeTexts(), QStringList{QStringLiteral("The chart could not be printed: there is no print server.")});
    QVERIFY(!dialogCame);
    QVERIFY(window.isVisible());
}

void TestChartExport::legendNamesKeepToTheirColumns_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("name");
    const std::pair<const char *, Output> outputs[] = {
        {"PNG", Output::Png}, {"SVG", Output::Svg}, {"PDF", Output::Pdf}, {"printed", Output::Printed}};
    for (const auto &[label, output] : outputs) {
        QTest::addRow("%s, a long name", label) << output << QStringLiteral("Ann-Marie Wilhelmina Lee ").repeated(40);
        QTest::addRow("%s, mixed scripts", label) << output << mixedScripts(3000);
    }
}

// However long the first person's name, it ends before the second person's
// swatch, on the page as it leaves the program. (The swatch, drawn later,
// would hide a name that runs under it: the first name is measured on a page
// of its own.)
void TestChartExport::legendNamesKeepToTheirColumns()
{
    QFETCH(Output, output);
    QFETCH(QString, name);
    ChartSheet sheet = sampleSheet(cycleViews::physical());
    sheet.persons[0].name = name;
    ChartSheet firstAlone = sheet;
    firstAlone.persons.removeLast();

    // Below the canvas only the legend is drawn in the persons' colours.
    const auto legendPixels = [&](const ChartSheet &page, const ChartSheet::Person &person, qreal &scale) {
        const QImage picture = pageAsPixels(page, output, scale);
        const int top = qCeil((chartExport::canvasArea().bottom() + 4) * scale);
        return personPixels(picture.copy(0, top, picture.width(), picture.height() - top), person.color);
    };
    qreal scale = 1;
    const QList<QPoint> second = legendPixels(sheet, sheet.persons[1], scale);
    const QList<QPoint> first = legendPixels(firstAlone, sheet.persons[0], scale);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    const auto byX = [](const QPoint &a, const QPoint &b) { return a.x() < b.x(); };
    const int firstEnds = std::max_element(first.begin(), first.end(), byX)->x();
    const int secondStarts = std::min_element(second.begin(), second.end(), byX)->x();
    const QString where = QStringLiteral("the first name ends at %1, the second swatch starts at %2")
                              .arg(firstEnds).arg(secondStarts);
    QVERIFY2(firstEnds < secondStarts, qPrintable(where));
    // The name is long enough to run up to the end of its column.
    QVERIFY2(firstEnds > secondStarts - 40 * scale, qPrintable(where));
}

// In a folder anyone may write to, another account made the name the user
// saves under a link to one of the user's own files, and the user agrees to
// replace "it": the save is refused with the reason, and the user's file and
// the link stay as they were.
void TestChartExport::saveRefusesAnotherAccountsLink()
{
    const SharedFolders folders;
    QVERIFY(folders.isValid());
    const QString bashrc = QDir(folders.home()).filePath(QStringLiteral(".bashrc"));
    QFile file(bashrc);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("alias ls='ls --color'\n") > 0);
    file.close();
    const QString link = QDir(folders.shared()).filePath(QStringLiteral("chart2.png"));
    if (!anotherAccountLinks(bashrc, link))
        QSKIP("another account's link needs root to make");
    const QByteArray before = readAll(bashrc);
    const QString target = QFileInfo(link).symLinkTarget();

    ModalWatcher watcher;
    watcher.answer = QMessageBox::Yes; // "chart2.png already exists. Do you want to replace it?"
    watcher.dialogHandler = [&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return dialog->reject();
        saveThrough(files, folders.shared(), 0, link);
    };
    frmBio window(m_state);
    window.show();
    QVERIFY(activateForTest(&window));
    QTest::keySequence(&window, QKeySequence::Save);
    const QStringList texts = watcher.takeTexts();
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.constLast(),
             QStringLiteral("The chart could not be saved as \"%1\": it is a link that another account made").arg(link));
    QCOMPARE(readAll(bashrc), before);
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QVERIFY(window.isVisible());
}

// The print dialog offers no printing to a file: Qt's dialog opens the name
// typed there itself, before the program could look at it (following a
// link, making the file, waiting on a pipe). Nor is a file the printer
// names anyway ever opened: only a print queue is printed on.
void TestChartExport::printDialogOffersNoFile()
{
    const QString queue = qEnvironmentVariable("VOREL_CUPS_PRINTER");
    if (queue.isEmpty())
        QSKIP("needs a CUPS server, for the print dialog to come; runs as tst_chartexport_on_cups");
    const QString planted = m_dir.filePath(QStringLiteral("planted.pdf"));
    ModalWatcher watcher;
    bool looked = false;
    watcher.dialogHandler = [&](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        if (!print)
            return dialog->reject();
        // Accepted in the end whatever the checks found, so that the window goes on.
        const auto accept = qScopeGuard([&] {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(planted);
            print->done(QDialog::Accepted);
        });
        auto *printers = childNamed<QComboBox>(print, "printers");
        QVERIFY(printers);
        QStringList offered;
        for (int i = 0; i < printers->count(); ++i)
            offered << printers->itemText(i);
        QVERIFY2(offered.contains(queue), qPrintable(offered.join(QLatin1String(", "))));
        QVERIFY2(!offered.contains(QStringLiteral("Print to File (PDF)")), qPrintable(offered.join(QLatin1String(", "))));
        for (const char *name : {"filename", "fileBrowser"}) {
            auto *widget = childNamed<QWidget>(print, name);
            QVERIFY2(!widget || !widget->isVisible(), name);
        }
        looked = true;
    };
    frmBio window(m_state);
    window.show();
    QVERIFY(activateForTest(&window));
    QTest::keySequence(&window, QKeySequence::Print);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.messages.size(), 1, 30000);
    QVERIFY(looked);
    QCOMPARE(watcher.takeTexts(), QStringList{QStringLiteral("The chart could not be printed: no printer was chosen.")});
    QVERIFY(!QFileInfo::exists(planted));
    QVERIFY(window.isVisible());
}

void TestChartExport::printingOnAQueueSaysWhatWentWrong_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a queue that rejects jobs")
        << "rejecting" << "Destination \"VorelRejecting\" is not accepting jobs: kept shut by the test";
    QTest::newRow("a queue deleted while the dialog was open")
        << "gone" << "there is no longer a printer named \"VorelGone\"";
}

// Printed through the window on a real CUPS queue that does not take the
// job: the window says so, with the true reason.
void TestChartExport::printingOnAQueueSaysWhatWentWrong()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);
    const QString queue = qEnvironmentVariable(what == QLatin1String("gone") ? "VOREL_CUPS_GONE" : "VOREL_CUPS_REJECTING");
    if (queue.isEmpty())
        QSKIP("needs a CUPS server; runs as tst_chartexport_on_cups");
    ModalWatcher watcher;
    watcher.dialogHandler = [&](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        if (!print)
            return dialog->reject();
        print->printer()->setPrinterName(queue);
        if (what == QLatin1String("gone"))
            QCOMPARE(QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}), 0);
        print->done(QDialog::Accepted);
    };
    frmBio window(m_state);
    window.show();
    QVERIFY(activateForTest(&window));
    QTest::keySequence(&window, QKeySequence::Print);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.messages.size(), 1, 60000);
    QCOMPARE(watcher.takeTexts(),
             QStringList{QStringLiteral("The chart could not be printed on \"%1\": %2").arg(queue, reason)});
    QVERIFY(window.isVisible());
}

// A job sent while the print server has stopped (it takes connections and
// answers nothing) gives up once its time is up, for the whole job however
// many requests it took, and says why. Three seconds here; libcups notices a
// request's time is up within a fraction of a second, so well within three
// times that (and any start-up) the answer is there.
void TestChartExport::sendingWhileThePrintServerHasStopped()
{
    const qint64 server = qEnvironmentVariable("VOREL_CUPSD_PID").toLongLong();
    const QString queue = qEnvironmentVariable("VOREL_CUPS_PRINTER");
    if (server <= 0 || queue.isEmpty())
        QSKIP("needs a CUPS server; runs as tst_chartexport_on_cups");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    printer.setDocName(QStringLiteral("vorel-stopped-%1").arg(QCoreApplication::applicationPid()));
    const printQueue::Request request = printQueue::requestFor(printer);
    const QByteArray pdf = chartExport::pdfFor(sampleSheet(cycleViews::physical()), printer);
    constexpr int limit = 3;
    const StoppedPrintServer stopped(pid_t(server), std::chrono::seconds(60));
    QVERIFY(stopped.stopped());
    QElapsedTimer took;
    took.start();
    const auto problem = printQueue::sendToQueue(request, pdf, limit);
    const qint64 seconds = took.elapsed() / 1000;
    QCOMPARE(problem, QStringLiteral("the print server stopped answering"));
    QVERIFY2(seconds <= 3 * limit + 5, qPrintable(QStringLiteral("%1 s").arg(seconds)));
}

// While the print server has stopped (it takes questions and answers none),
// Ctrl+P leaves the window answering, and says that the server does not
// answer.
void TestChartExport::printingWhileThePrintServerHasStopped()
{
    const qint64 server = qEnvironmentVariable("VOREL_CUPSD_PID").toLongLong();
    if (server <= 0)
        QSKIP("needs a CUPS server; runs as tst_chartexport_on_cups");
    const StoppedPrintServer stopped(pid_t(server), std::chrono::minutes(2));
    QVERIFY(stopped.stopped());

    ModalWatcher watcher;
    watcher.dialogHandler = [](QDialog *dialog) { dialog->reject(); };
    frmBio window(m_state);
    window.show();
    QVERIFY(activateForTest(&window));
    QApplication::clipboard()->clear();
    QTest::keySequence(&window, QKeySequence::Print);
    // The window answers meanwhile: Ctrl+C copies the chart.
    QTest::keySequence(&window, QKeySequence::Copy);
    QVERIFY(!QApplication::clipboard()->image().isNull());
    QTRY_COMPARE_WITH_TIMEOUT(watcher.messages.size(), 1, 60000);
    QCOMPARE(watcher.takeTexts(),
             QStringList{QStringLiteral("The chart could not be printed: the print server does not answer.")});
}

QTEST_MAIN(TestChartExport)
#include "tst_chartexport.moc"

// The sharing module: what the chart window's Copy, Save and Print do.

#include "chart/chartsharing.h"

#include "chart/chartexport.h"
#include "chart/printqueue.h"
#include "state/chartfile.h"
#include "state/chartsheet.h"
#include "state/valuetypes.h"
#include "ui/messagebox.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

class ChartSharingModule : public QObject, public ChartSharing
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ChartSharing_iid)
    Q_INTERFACES(ChartSharing)

public:
    void copy(const ChartSheet &sheet) override;
    void save(QWidget *window, const ChartSheet &sheet) override;
    void print(QWidget *window, std::function<ChartSheet()> sheet) override;

private:
    static void openPrintDialog(QWidget *window, const std::function<ChartSheet()> &sheet);

    bool m_askingPrintServer = false;
};

void ChartSharingModule::copy(const ChartSheet &sheet)
{
    QGuiApplication::clipboard()->setImage(chartExport::sheetImage(sheet));
}

void ChartSharingModule::save(QWidget *window, const ChartSheet &sheet)
{
    QStringList names;
    for (const ChartSheet::Person &person : sheet.persons)
        names << person.name;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString offered = chartFile::defaultFileName(names, sheet.viewName,
                                                       modBiorhythm::fromDaySerial(sheet.targetDay),
                                                       chartFile::Format::Png);

    // Opened on the folder from the start: left to itself, the dialog first
    // visits the folder it last showed, whatever that held.
    QFileDialog dialog(window, QStringLiteral("Save Chart As"), QDir(folder).exists() ? folder : QDir::homePath());
    dialog.setObjectName(QStringLiteral("dlgSaveChart"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = {QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG drawing (*.svg)"),
                                 QStringLiteral("PDF document (*.pdf)")};
    const chartFile::Format formats[] = {chartFile::Format::Png, chartFile::Format::Svg, chartFile::Format::Pdf};
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(chartFile::suffixOf(chartFile::Format::Png));
    dialog.selectFile(offered);
    // Another type chosen: the name in the dialog takes its suffix.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters, &formats](const QString &filter) {
        const qsizetype index = filters.indexOf(filter);
        if (index < 0)
            return;
        const QString suffix = chartFile::suffixOf(formats[index]);
        dialog.setDefaultSuffix(suffix);
        const QString named = dialog.selectedFiles().value(0);
        if (chartFile::formatOf(named))
            dialog.selectFile(QFileInfo(named).completeBaseName() + QLatin1Char('.') + suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString path = dialog.selectedFiles().constFirst();
    const qsizetype filter = filters.indexOf(dialog.selectedNameFilter());
    const chartFile::Format format =
        chartFile::formatOf(path).value_or(filter >= 0 ? formats[filter] : chartFile::Format::Png);
    if (const auto problem = chartExport::saveSheet(sheet, path, format)) {
        messageBox::showMessage(window, QMessageBox::Critical,
                             QStringLiteral("The chart could not be saved as \"%1\": %2")
                                 .arg(QDir::toNativeSeparators(path), *problem));
    }
}

// Qt's print dialog, and the printer it fills in, ask the print server as
// they come up, on this thread, and wait as long as it takes: the server is
// asked first, on a thread of its own, and the dialog comes once it answers.
void ChartSharingModule::print(QWidget *window, std::function<ChartSheet()> sheet)
{
    if (m_askingPrintServer)
        return;
    m_askingPrintServer = true;
    printQueue::inTheBackground(
        QCoreApplication::instance(), [] { return printQueue::askPrintServer(printQueue::questionPatience); },
        [this, target = QPointer<QWidget>(window), sheet = std::move(sheet)](printQueue::Server server) {
            m_askingPrintServer = false;
            if (!target)
                return;
            switch (server) {
            case printQueue::Server::Silent:
                messageBox::showMessage(target, QMessageBox::Critical,
                                     QStringLiteral("The chart could not be printed: the print server does not answer."));
                break;
            case printQueue::Server::Absent:
                // No print server, no printer: the dialog would offer none.
                messageBox::showMessage(target, QMessageBox::Critical,
                                     QStringLiteral("The chart could not be printed: there is no print server."));
                break;
            case printQueue::Server::Answers:
                openPrintDialog(target, sheet);
                break;
            }
        });
}

void ChartSharingModule::openPrintDialog(QWidget *window, const std::function<ChartSheet()> &sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("Vorel Biorhythm Compatibility chart"));
    QPrintDialog dialog(&printer, window);
    dialog.setObjectName(QStringLiteral("dlgPrintChart"));
    // No "Print to File": Qt's dialog opens the file name typed there itself
    // before anyone can look at it (following links, making the file,
    // waiting on a pipe for ever). Save Chart As… writes the PDF instead.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QPointer<QWidget> target(window);
    // Only a print queue is printed on; whatever else the printer may name,
    // a file above all, is never opened.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty()) {
        messageBox::showMessage(target, QMessageBox::Critical,
                             QStringLiteral("The chart could not be printed: no printer was chosen."));
        return;
    }
    // The job goes to the queue from a thread of its own; a queue that does
    // not take it is said, from the application should the window be gone.
    const printQueue::Request request = printQueue::requestFor(printer);
    const QByteArray pdf = chartExport::pdfFor(sheet(), printer);
    const QString queue = printer.printerName();
    printQueue::inTheBackground(
        QCoreApplication::instance(),
        [request, pdf] { return printQueue::sendToQueue(request, pdf, printQueue::jobPatience); },
        [target, queue](const std::optional<QString> &problem) {
            if (problem) {
                messageBox::showMessage(target, QMessageBox::Critical,
                                     QStringLiteral("The chart could not be printed on \"%1\": %2").arg(queue, *problem));
            }
        });
}

#include "chartsharing.moc"

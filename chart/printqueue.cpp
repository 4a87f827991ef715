#include "chart/printqueue.h"

#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>

#include <cups/cups.h>

#include <optional>
#include <vector>

namespace printQueue {

namespace {

// Qt 5 to 6.8 (at least) hand the print dialog's CUPS choices to Qt's own print engine alone, under this private key.
// (PPK_CupsOptions in QtPrintSupport's qcups_p.h: names and values in turn.)
const auto cupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A connection to the print server that gives up after `milliseconds`,
// whether connecting or waiting for an answer; closed when it goes.
class Connection
{
public:
    explicit Connection(int milliseconds)
        : m_http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, milliseconds, nullptr))
    {
        if (m_http)
            httpSetTimeout(m_http, milliseconds / 1000.0, nullptr, nullptr);
    }
    ~Connection()
    {
        if (m_http)
            httpClose(m_http);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    http_t *get() const { return m_http; }

private:
    http_t *m_http;
};

QString lastProblem(const char *otherwise)
{
    const QString said = QString::fromLocal8Bit(cupsLastErrorString()).trimmed();
    return said.isEmpty() ? QString::fromLatin1(otherwise) : said;
}

} // namespace

Server askPrintServer(int seconds)
{
    const Connection server(seconds * 1000);
    if (!server.get())
        return Server::Absent;
    // An answer of any kind will do (with no default printer it is "not
    // found"); none comes from a server that has stopped.
    ipp_t *answer = cupsDoRequest(server.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    if (!answer)
        return Server::Silent;
    ippDelete(answer);
    return Server::Answers;
}

Request requestFor(const QPrinter &printer)
{
    Request request;
    request.queue = printer.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    request.title = printer.docName().toLocal8Bit();
    const auto add = [&request](const QByteArray &name, const QByteArray &value) {
        request.options.append({name, value});
    };
    const QPageLayout layout = printer.pageLayout();
    add("media", layout.pageSize().key().toLocal8Bit());
    const int copies = printer.copyCount();
    if (copies > 1)
        add("copies", QByteArray::number(copies));
    if (copies > 1 && printer.collateCopies())
        add("Collate", "True");
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        add("sides", layout.orientation() == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    }
    if (layout.orientation() == QPageLayout::Landscape)
        add("landscape", QByteArray());
    if (printer.colorMode() == QPrinter::GrayScale)
        add("print-color-mode", "monochrome");
    const QStringList chosen = printer.printEngine()->property(cupsOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        add(chosen[i].toLocal8Bit(), chosen[i + 1].toLocal8Bit());
    return request;
}

std::optional<QString> sendToQueue(const Request &request, const QByteArray &pdf, int seconds)
{
    if (pdf.isEmpty())
        return QStringLiteral("the page could not be made");
    const Connection server(seconds * 1000);
    if (!server.get())
        return QStringLiteral("there is no print server to take it");
    std::vector<cups_option_t> options;
    for (const auto &[name, value] : request.options)
        options.push_back({const_cast<char *>(name.constData()), const_cast<char *>(value.constData())});

    const int job = cupsCreateJob(server.get(), request.queue.constData(), request.title.constData(),
                                  int(options.size()), options.data());
    if (job == 0)
        return lastProblem("the print server did not take it");
    const bool sent = cupsStartDocument(server.get(), request.queue.constData(), job, request.title.constData(),
                                        CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(server.get(), pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE
        && cupsFinishDocument(server.get(), request.queue.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (sent)
        return std::nullopt;
    const QString problem = lastProblem("the print server did not take it");
    cupsCancelJob2(server.get(), request.queue.constData(), job, 0);
    return problem;
}

} // namespace printQueue

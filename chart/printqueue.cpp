#include "chart/printqueue.h"

#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace printQueue {

namespace {

// Qt 5 to 6.8 (at least) hand the print dialog's CUPS choices to Qt's own print engine alone, under this private key.
// (PPK_CupsOptions in QtPrintSupport's qcups_p.h: names and values in turn.)
const auto cupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

using Clock = std::chrono::steady_clock;

// How long libcups waits in one go before it asks whether to go on waiting:
// a server that has stopped is noticed within this of the time running out.
constexpr double waitStep = 0.25;

// A connection to the print server with one time limit for all it is asked:
// connecting, and every request after (libcups's own time limit is for one
// wait, and a job takes several requests, each of several waits). Once the
// time has run out every wait gives up at once. Closed when it goes.
class Connection
{
public:
    explicit Connection(Clock::time_point deadline)
        : m_deadline(deadline)
        , m_http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              std::max(1, int(millisecondsLeft())), nullptr))
    {
        if (m_http)
            httpSetTimeout(m_http, waitStep, goOnWaiting, this);
    }
    ~Connection()
    {
        if (m_http)
            httpClose(m_http);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    http_t *get() const { return m_http; }

    // The time ran out while waiting for the server.
    bool timedOut() const { return m_timedOut || Clock::now() >= m_deadline; }

private:
    qint64 millisecondsLeft() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
    }

    static int goOnWaiting(http_t *, void *connection)
    {
        auto *self = static_cast<Connection *>(connection);
        if (Clock::now() < self->m_deadline)
            return 1;
        self->m_timedOut = true;
        return 0;
    }

    const Clock::time_point m_deadline;
    bool m_timedOut = false;
    http_t *m_http;
};

// What the print server gave as the reason a queue refuses jobs (what
// cupsreject -r says), empty when it gives none.
QString whyRefused(http_t *http, const QByteArray &queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.constData());
    ipp_t *question = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(question, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(question, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    ipp_t *answer = cupsDoRequest(http, question, "/");
    const char *message = ippGetString(ippFindAttribute(answer, "printer-state-message", IPP_TAG_TEXT), 0, nullptr);
    const QString reason = QString::fromUtf8(message).trimmed();
    ippDelete(answer);
    return reason;
}

// Why the last request on `server` for `queue` failed, in a few words: that
// the server went silent, that the queue is gone, or the server's own words.
QString whyNot(const Connection &server, const QByteArray &queue)
{
    if (server.timedOut())
        return QStringLiteral("the print server stopped answering");
    // No answer at all (libcups's message is then whatever the system said
    // last, often unrelated).
    if (httpGetStatus(server.get()) == HTTP_STATUS_ERROR)
        return QStringLiteral("the print server broke off the connection");
    const ipp_status_t status = cupsLastError();
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return QStringLiteral("there is no longer a printer named \"%1\"").arg(QString::fromLocal8Bit(queue));
    QString said = QString::fromUtf8(cupsLastErrorString()).trimmed();
    if (said.isEmpty())
        said = QStringLiteral("the print server did not take it");
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        const QString reason = whyRefused(server.get(), queue);
        if (!reason.isEmpty()) {
            if (said.endsWith(QLatin1Char('.')))
                said.chop(1);
            said += QStringLiteral(": ") + reason;
        }
    }
    return said;
}

} // namespace

Server askPrintServer(int seconds)
{
    const Connection server(Clock::now() + std::chrono::seconds(seconds));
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
    // With its value: libcups makes an option with none a boolean false.
    if (layout.orientation() == QPageLayout::Landscape)
        add("landscape", "true");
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
    const Connection server(Clock::now() + std::chrono::seconds(seconds));
    if (!server.get())
        return QStringLiteral("there is no print server to take it");
    const QByteArray resource = "/printers/" + request.queue;

    // The job, asked for in one request (libcups's cupsCreateJob asks about
    // the queue twice first, and says a queue it cannot find is missing
    // with whatever the system said last).
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "%s",
                     resource.constData());
    ipp_t *create = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (!request.title.isEmpty())
        ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, request.title.constData());
    std::vector<cups_option_t> options;
    for (const auto &[name, value] : request.options)
        options.push_back({const_cast<char *>(name.constData()), const_cast<char *>(value.constData())});
    for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB})
        cupsEncodeOptions2(create, int(options.size()), options.data(), group);
    ipp_t *created = cupsDoRequest(server.get(), create, resource.constData());
    const int job = ippGetStatusCode(created) <= IPP_STATUS_OK_EVENTS_COMPLETE
        ? ippGetInteger(ippFindAttribute(created, "job-id", IPP_TAG_INTEGER), 0)
        : 0;
    ippDelete(created);
    if (job == 0)
        return whyNot(server, request.queue);

    // The server may refuse the document only once it has it all: the
    // answer to its end says whether the job was taken, and an answer that
    // never came is no answer (libcups then gives the last status it had).
    bool sent = false;
    if (cupsStartDocument(server.get(), request.queue.constData(), job, request.title.constData(), CUPS_FORMAT_PDF, 1)
            == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(server.get(), pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE) {
        ipp_t *finished = cupsGetResponse(server.get(), resource.constData());
        sent = finished && ippGetStatusCode(finished) <= IPP_STATUS_OK_EVENTS_COMPLETE;
        ippDelete(finished);
    }
    if (sent)
        return std::nullopt;
    const QString problem = whyNot(server, request.queue);
    // A job left without its document would wait on the server; one that
    // has gone silent cannot be told.
    if (!server.timedOut())
        cupsCancelJob2(server.get(), request.queue.constData(), job, 0);
    return problem;
}

} // namespace printQueue

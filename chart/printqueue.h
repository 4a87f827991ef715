#pragma once
// Printing on a CUPS queue, done here rather than by Qt's print engine: that
// engine sends the job from the user-interface thread, waits there for as
// long as the print server takes (for ever when the server has stopped), and
// never says when the queue did not take the job. Qt's print dialog asks the
// server too, on that thread, as it comes up.
//
// askPrintServer() asks the server the smallest question, to know before the
// dialog whether it will answer; requestFor() reads what the print dialog
// chose, as Qt's engine would pass it to CUPS; sendToQueue() sends a PDF as
// a job. The last two talk to the server and may wait up to their time
// limit: they are for a worker thread (inTheBackground), the window staying
// free meanwhile.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>

#include <optional>
#include <thread>
#include <utility>

class QPrinter;

namespace printQueue {

// How long the print server is given, in seconds, to answer a question (a
// server that works answers at once) and to take a job: for the whole job,
// however many requests it takes.
constexpr int questionPatience = 5;
constexpr int jobPatience = 30;

enum class Server {
    Answers, // a print server answered
    Absent,  // none is there: nothing to wait for
    Silent,  // one took the question and did not answer in time
};

Server askPrintServer(int seconds);

// A job for a queue: its name (without an instance), the job's title, and
// the options Qt's engine would give CUPS for what the dialog chose (the
// paper, copies, both sides, landscape, grey, and the dialog's own).
struct Request
{
    QByteArray queue;
    QByteArray title;
    QList<std::pair<QByteArray, QByteArray>> options;
};

Request requestFor(const QPrinter &printer);

// Sends `pdf` as one job within `seconds` in all; nothing when the queue
// took it, otherwise why not: that the print server stopped answering, that
// the queue is no longer there, the print server's own words (with the
// reason a queue that refuses jobs was given), or that there was no page
// (an empty `pdf`).
std::optional<QString> sendToQueue(const Request &request, const QByteArray &pdf, int seconds);

// Runs `work` on a thread of its own and hands its result to `done` on the
// user-interface thread, unless `context` is gone by then. The thread is
// left to end by itself: a print server that never answers must not hold
// up the program, not even as it ends.
template<typename Work, typename Done>
void inTheBackground(QObject *context, Work work, Done done)
{
    std::thread([context = QPointer<QObject>(context), work = std::move(work), done = std::move(done)]() mutable {
        auto result = work();
        // Through the application, which outlives every window: `context`
        // is looked at on its own thread only.
        if (QCoreApplication *application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                application,
                [context, done = std::move(done), result = std::move(result)]() mutable {
                    if (context)
                        done(std::move(result));
                },
                Qt::QueuedConnection);
        }
    }).detach();
}

} // namespace printQueue

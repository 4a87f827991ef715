#pragma once

#include <QObject>
#include <QString>

// Watches the application for the first exposure of a window with the given
// title; once that exposure has been handled (the window painted and handed
// to the window system), prints the process's peak resident memory and ends
// the process at once, so that whoever started it can time the start-up.
class FirstPaintProbe : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaintProbe(const QString &title, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_title;
    bool m_seen = false;
};

#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the place of the browser while it lives: every https address the
// program opens is kept in `urls`, in order.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit UrlCatcher(QObject *parent = nullptr);
    ~UrlCatcher() override;

    QStringList addresses() const;

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url);
};

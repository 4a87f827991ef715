#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>

// An icon made only when it is first drawn or asked for a picture: a
// window's icon on a platform that never shows it, or a button's that is
// never shown, then costs nothing. Until then it answers with the sizes it
// was given, without making the icon.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(std::function<QIcon()> make, QList<QSize> sizes = {});

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine *clone() const override;

private:
    QIcon &made();

    std::function<QIcon()> m_make;
    QList<QSize> m_sizes;
    QIcon m_icon;
    bool m_made = false;
};

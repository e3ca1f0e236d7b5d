#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace vantrel {

// A plain panel: its own fill colour, a raised bevel one pixel wide and a
// caption centred in it. Its colour is the palette's Window role, so
// children without a colour of their own show and follow it.
class TPanel : public QWidget {
public:
    explicit TPanel(QWidget* parent);

    QColor Color() const;
    void SetColor(const QColor& color);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace vantrel

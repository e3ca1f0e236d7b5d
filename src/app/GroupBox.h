#pragma once

#include <QGroupBox>
#include <QRect>

namespace vantrel {

// A group box drawn as its layout has it: the frame's top line runs through
// the middle of the caption's line, the caption stands on it with a gap in
// the line, and its children lie inside the frame from just below the line.
class TGroupBox : public QGroupBox {
public:
    explicit TGroupBox(QWidget* parent);

    // The frame's top line, through the middle of the caption's line.
    int FrameTop() const;
    // The part of the box inside its frame lines.
    QRect Inside() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Left of the caption, and on either side of it in the line's gap.
    int CaptionLeft() const;
    int CaptionGap() const;
};

} // namespace vantrel

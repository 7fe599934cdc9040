#pragma once

#include <QAbstractButton>
#include <QImage>

// One template of the chooser's grid: its thumbnail on white, framed when
// it is the one chosen.
class TemplateIconButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kBorderWidth = 10;
    static constexpr char kBorderColor[] = "33A1C9";

    TemplateIconButton(const QString &fileName, const QString &categoryFolder, const QImage &image,
                       QWidget *parent = nullptr);

    QString fileName() const { return fileName_; }
    QString categoryFolder() const { return categoryFolder_; }
    bool borderFlag() const { return borderFlag_; }
    void setBorderFlag(bool flag);
    QSize sizeHint() const override { return image_.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString fileName_;
    QString categoryFolder_;
    QImage image_;
    bool borderFlag_ = false;
};

#pragma once

#include "document/SitePage.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPointer>

// A page of the site's page list: its thumbnail as a button, with the page
// it stands for and the three labels shown under it (title, file name,
// time), which the page list places. The button answers for whatever lies
// on it: its subviews never take the mouse. The page being edited is
// framed.
class QuibNSButton : public QAbstractButton {
    Q_OBJECT

public:
    static inline const QString kBorderColorHex = QStringLiteral("3D9140");
    static constexpr int kBorderWidth = 5;

    explicit QuibNSButton(const SitePage &page, QWidget *parent = nullptr);

    const SitePage &page() const { return page_; }
    SitePage &page() { return page_; }
    QString documentName() const { return page_.documentName; }
    QString pageName() const { return page_.pageName; }

    bool borderFlag() const { return borderFlag_; }
    void setBorderFlag(bool flag);
    // The thumbnail, drawn over the whole button.
    const QImage &image() const { return image_; }
    void setImage(const QImage &image);

    QLabel *pageTitleLabel() const { return pageTitleLabel_; }
    QLabel *pageNameLabel() const { return pageNameLabel_; }
    QLabel *fileTimeLabel() const { return fileTimeLabel_; }
    void setLabels(QLabel *title, QLabel *name, QLabel *time);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    SitePage page_;
    QImage image_;
    bool borderFlag_ = false;
    QPointer<QLabel> pageTitleLabel_;
    QPointer<QLabel> pageNameLabel_;
    QPointer<QLabel> fileTimeLabel_;
};

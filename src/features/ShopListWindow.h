#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

// What the product and category lists share: a search field over name and
// code, a one-column list of names and a row of buttons. A kind says what
// its rows are and reloads them from the database.
class ShopListWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 30;

    QLineEdit *searchField() const { return searchField_; }
    QTableWidget *listingView() const { return listingView_; }
    QPushButton *addButton() const { return addButton_; }
    QPushButton *updateButton() const { return updateButton_; }
    QPushButton *refreshButton() const { return refreshButton_; }

    // Shows the rows whose "name code" holds the text, whatever the case and
    // accents; every row for an empty text.
    void filterSearchString(const QString &text);
    virtual void reloadFromDatabase() = 0;
    // Opens the selected row's element for editing; nothing when no row is
    // selected.
    void openSelected();

signals:
    // The add button; the application opens a new edit window.
    void addRequested();

protected:
    ShopListWindow(const QString &title, const QString &addTitle, QWidget *parent);

    // Name and code of every element of the full list, in order.
    struct Row {
        QString name;
        QString code;
    };
    virtual QList<Row> rows() const = 0;
    // Opens the element of the full list at this index for editing.
    virtual void openElement(int index) = 0;
    QHBoxLayout *buttonRow() const { return buttonRow_; }
    // Indexes into the full list of the rows shown.
    const QList<int> &shownIndexes() const { return shownIndexes_; }

    // The elements of the full list that are shown, in order.
    template<typename T>
    QList<T> shownOf(const QList<T> &all) const
    {
        QList<T> shown;
        for (int index : shownIndexes_)
            shown.append(all.at(index));
        return shown;
    }

private:
    QLineEdit *searchField_;
    QTableWidget *listingView_;
    QPushButton *addButton_;
    QPushButton *updateButton_;
    QPushButton *refreshButton_;
    QHBoxLayout *buttonRow_;
    QList<int> shownIndexes_;
};

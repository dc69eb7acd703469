#pragma once

#include "framework/data/Query.h"

#include <QObject>
#include <QPointer>
#include <functional>

// Links a query to data-aware controls and grids: it passes on what the query tells (as Qt
// signals) and lets a control put the query into edit state when the user starts typing.
class TFieldDataLink;

class TDataSource : public QObject, public TDataSetObserver {
    Q_OBJECT
public:
    explicit TDataSource(QObject* parent = nullptr);
    explicit TDataSource(TQuery* dataSet, QObject* parent = nullptr);
    ~TDataSource() override;

    TQuery* DataSet() const { return m_dataSet; }
    void SetDataSet(TQuery* dataSet);
    bool AutoEdit() const { return m_autoEdit; }
    void SetAutoEdit(bool on) { m_autoEdit = on; }
    TDataSetState State() const { return m_dataSet ? m_dataSet->State() : dsInactive; }

    // Puts a browsing query into edit state (when AutoEdit). True when the query is then being
    // edited or inserted. A handler's Abort() (or any error) propagates.
    bool Edit();

    std::function<void(TDataSource&, TField*)> OnDataChange; // record or current row changed
    std::function<void(TDataSource&)> OnStateChange;

    void dataSetEvent(TDataEvent event, int info) override;

    // Controls whose typed values are written into their fields before the query posts (a
    // plain call, so that a refused value stops the post).
    void addLink(TFieldDataLink* link);
    void removeLink(TFieldDataLink* link);

Q_SIGNALS:
    void layoutChanged();          // opened, closed, or another query
    void dataSetChanged();         // all rows may have changed
    void recordChanged(int field); // a value of the current record (-1: all of them)
    void stateChanged();
    void scrolled(int previousRow);
    void rowInserted(int row);
    void rowRemoved(int row);
    void updateRecord(); // about to post (after the linked controls wrote their values)

private:
    TQuery* m_dataSet = nullptr;
    bool m_autoEdit = true;
    QList<TFieldDataLink*> m_links;
};

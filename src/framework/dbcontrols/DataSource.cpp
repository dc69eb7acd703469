/*
 * Relays the events of one query as Qt signals and callbacks, and starts edits for the controls.
 * SetDataSet() registers this object as the query's observer, after which dataSetEvent() receives
 * what the query tells. The query is not owned: destruction only ends the observing.
 */
#include "framework/dbcontrols/DataSource.h"

#include "framework/dbcontrols/DBControls.h"

TDataSource::TDataSource(QObject* parent) : QObject(parent) {}

TDataSource::TDataSource(TQuery* dataSet, QObject* parent) : QObject(parent) {
    SetDataSet(dataSet);
}

void TDataSource::addLink(TFieldDataLink* link) {
    if (!m_links.contains(link))
        m_links.append(link);
}

void TDataSource::removeLink(TFieldDataLink* link) {
    m_links.removeAll(link);
}

TDataSource::~TDataSource() {
    if (m_dataSet)
        m_dataSet->removeObserver(this);
}

void TDataSource::SetDataSet(TQuery* dataSet) {
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet)
        m_dataSet->removeObserver(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->addObserver(this);
    Q_EMIT layoutChanged();
    Q_EMIT stateChanged();
}

bool TDataSource::Edit() {
    if (!m_dataSet || !m_dataSet->Active())
        return false;
    if (m_autoEdit && m_dataSet->State() == dsBrowse)
        m_dataSet->Edit();
    return m_dataSet->State() == dsEdit || m_dataSet->State() == dsInsert;
}

void TDataSource::dataSetEvent(TDataEvent event, int info) {
    switch (event) {
    case deLayoutChange:
        if (info == -2) { // the query is going away
            // Cleared before the signals go out, so slots that ask for DataSet() get null and
            // State() gives dsInactive.
            m_dataSet->removeObserver(this);
            m_dataSet = nullptr;
        }
        Q_EMIT layoutChanged();
        Q_EMIT stateChanged();
        break;
    case deDataSetChange:
        Q_EMIT dataSetChanged();
        break;
    case deRecordChange:
        Q_EMIT recordChanged(info);
        break;
    case deStateChange:
        Q_EMIT stateChanged();
        if (OnStateChange)
            OnStateChange(*this);
        return;
    case deScroll:
        Q_EMIT scrolled(info);
        break;
    case deRowInserted:
        Q_EMIT rowInserted(info);
        return;
    case deRowRemoved:
        Q_EMIT rowRemoved(info);
        return;
    case deUpdateRecord: {
        // Iterates over a copy in case a write adds or removes links; the contains() test skips a
        // link removed meanwhile. An exception leaves the loop, and the later links stay
        // unwritten.
        const auto links = m_links;
        for (TFieldDataLink* l : links)
            if (m_links.contains(l))
                l->UpdateRecord();
        Q_EMIT updateRecord();
        return;
    }
    }
    // Only layout, data set, record and scroll events get here, since the other cases return.
    if (OnDataChange) {
        TField* f = nullptr;
        if (event == deRecordChange && info >= 0 && m_dataSet && info < m_dataSet->FieldCount())
            f = &m_dataSet->Fields(info);
        OnDataChange(*this, f);
    }
}

#pragma once

#include <QObject>
#include <QStringList>

class TDatabase;
class TLanguageDispatcher;
class TGridLocalizer;

// The library's data module: the database handle "Data_Base" every query names, the interface
// language dispatcher and the grids' text localizer.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    TDatabase* Database1 = nullptr;
    TLanguageDispatcher* siLangDispatcher_Main = nullptr;
    TGridLocalizer& cxLocalizer;

    // The connection's parameter list, lines "NAME=value". Until the host hands over its own,
    // it describes the library's own connection (installation settings).
    QStringList Params;
    QString ParamValue(const QString& name) const;

    // Loads the grid translation file beside the host executable, when there is one.
    void DataModuleCreate();
    // Prepares a connection the library opened itself: role, session formats, company.
    void Database1AfterConnect();
    // Opens the library's own connection when no host connection is bound.
    void GarantaConexao();

    static QString TranslationFileName() { return QStringLiteral("traducaodevexpress.ini"); }
};

extern TDataModule_Library* DataModule_Library;

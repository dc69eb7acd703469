#pragma once

#include "framework/forms/C_EntryGrid5.h"

class QWidget;
class TDBGrid;
class TF_BancoDetalhe;

// Opens the bank register modally over `parent` and releases it when it closes (also on
// failure). The caller re-reads whatever bank data it shows. While a register is open, another
// call only brings it to the front.
void AbreCadastroBancos(QWidget* parent);

// The register's components: the bank list.
class TCF_Banco : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_Banco(QWidget* parent = nullptr);

    TDBGrid* DBGrid1 = nullptr;
};

// The bank register: lists KERVA_FIN.BANCO and opens the bank screen to create, change and delete
// banks. Before a bank row is posted its account number becomes its default account.
class TF_Banco : public TCF_Banco {
    Q_OBJECT
public:
    explicit TF_Banco(QWidget* parent = nullptr);
    ~TF_Banco() override;

    void FormCreate() override;
    void FormDestroy() override;
    void FormShow() override;
    virtual void B_NovoClick();
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void B_PrintClick() override;
    virtual void DBGrid1DblClick();
    virtual void MainTableBeforePost();

    // The statement of MainTable and the statements of its update object.
    static QStringList SqlBancos();
    static QStringList SqlModifica();
    static QStringList SqlInsere();
    static QStringList SqlExclui();
};

// The one live register (null while none is open).
extern TF_Banco* F_Banco;

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name></name>
    <message>
        <source>Fornecedor não encontrado.</source>
        <translation>Supplier not found.</translation>
    </message>
    <message>
        <source>Não foi possível atualizar os dados no cad. do forncedor!</source>
        <translation>Could not update the data in the supplier record!</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>Data updated!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from this computer&apos;s.</translation>
    </message>
    <message>
        <source>Forma de Lançamento</source>
        <translation>Entry Method</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Física</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Jurídica</source>
        <translation>Legal Entity</translation>
    </message>
    <message>
        <source>Pessoa</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Câmara de Compensação</source>
        <translation>Clearing House</translation>
    </message>
    <message>
        <source>Tipo do Serviço / Tipo do Pagamento</source>
        <translation>Service Type / Payment Type</translation>
    </message>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Register Banks</translation>
    </message>
    <message>
        <source>Tipo Cód. Barra</source>
        <translation>Barcode Type</translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typeable Line</translation>
    </message>
    <message>
        <source>Tipo Lay-Out</source>
        <translation>Layout Type</translation>
    </message>
    <message>
        <source>Leitor CodBar desativado</source>
        <translation>Barcode reader disabled</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Leitor CodBar ativado</source>
        <translation>Barcode reader enabled</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Pagamento FGTS</source>
        <translation>FGTS Payment</translation>
    </message>
    <message>
        <source>Identificação do FGTS</source>
        <translation>FGTS Identification</translation>
    </message>
    <message>
        <source>Lacre Conectividade Social</source>
        <translation>Conectividade Social Seal</translation>
    </message>
    <message>
        <source>Tipo Contribuinte</source>
        <translation>Taxpayer Type</translation>
    </message>
    <message>
        <source>Código Receita</source>
        <translation>Revenue Code</translation>
    </message>
    <message>
        <source>Identificação Contribuinte</source>
        <translation>Taxpayer ID</translation>
    </message>
    <message>
        <source>Nome Contribuinte</source>
        <translation>Taxpayer Name</translation>
    </message>
    <message>
        <source>Nº Referência (Tributo)</source>
        <translation>Reference No. (Tax)</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Fiscal Period</translation>
    </message>
    <message>
        <source>Número da Parcela / Notificação</source>
        <translation>Installment / Notice Number</translation>
    </message>
    <message>
        <source>Valor Receita Bruta Acumulada</source>
        <translation>Accumulated Gross Revenue Value</translation>
    </message>
    <message>
        <source>Valor Outras Entidades</source>
        <translation>Other Entities Value</translation>
    </message>
    <message>
        <source>Inscrição Estadual / Cód. Município / N° Declaração</source>
        <translation>State Registration / City Code / Return No.</translation>
    </message>
    <message>
        <source>Código Dívida Ativa / N° Etiqueta</source>
        <translation>Outstanding Tax Debt Code / Label No.</translation>
    </message>
    <message>
        <source>Valor Honorário</source>
        <translation>Fees Value</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Código Pagamento</source>
        <translation>Payment Code</translation>
    </message>
    <message>
        <source>Exercício/Ano Base (AAAA)</source>
        <translation>Fiscal Period/Base Year (AAAA)</translation>
    </message>
    <message>
        <source>Renavam</source>
        <translation>Renavam</translation>
    </message>
    <message>
        <source>Novo Renavam</source>
        <translation>New Renavam</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Código Município</source>
        <translation>City Code</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>License Plate</translation>
    </message>
    <message>
        <source>Parcela</source>
        <translation>Installment</translation>
    </message>
    <message>
        <source>Tipo Chave</source>
        <translation>Key Type</translation>
    </message>
    <message>
        <source>Chave PIX</source>
        <translation>PIX Key</translation>
    </message>
    <message>
        <source>Pix QR-CODE</source>
        <translation>Pix QR-CODE</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Account Type</translation>
    </message>
    <message>
        <source>Exercício (DDMMAAAA)</source>
        <translation>Fiscal Period (DDMMAAAA)</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA)</source>
        <translation>Fiscal Period (MMAAAA)</translation>
    </message>
    <message>
        <source>Pesquisa (F3)</source>
        <translation>Search (F3)</translation>
    </message>
    <message>
        <source>Bradesco</source>
        <translation>Bradesco</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente</source>
        <translation>Checking Account Credit</translation>
    </message>
    <message>
        <source>1 - Conta Corrente</source>
        <translation>1 - Checking Account</translation>
    </message>
    <message>
        <source>2 - Poupança</source>
        <translation>2 - Savings</translation>
    </message>
    <message>
        <source>01- Nota Fiscal / Fatura</source>
        <translation>01- Tax Invoice / Invoice</translation>
    </message>
    <message>
        <source>02 - Fatura</source>
        <translation>02 - Invoice</translation>
    </message>
    <message>
        <source>03 - Nota Fiscal</source>
        <translation>03 - Tax Invoice</translation>
    </message>
    <message>
        <source>04 - Duplicata</source>
        <translation>04 - Trade Bill</translation>
    </message>
    <message>
        <source>05 - Outros</source>
        <translation>05 - Others</translation>
    </message>
    <message>
        <source>Hora Consulta Saldo</source>
        <translation>Balance Inquiry Time</translation>
    </message>
    <message>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Credit Order Document</translation>
    </message>
    <message>
        <source>C (Outra Titularidade)</source>
        <translation>C (Different Holder)</translation>
    </message>
    <message>
        <source>D (Mesma Titularidade)</source>
        <translation>D (Same Holder)</translation>
    </message>
    <message>
        <source>Tipo DOC/TED</source>
        <translation>DOC/TED Type</translation>
    </message>
    <message>
        <source>Finalidade</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>Título de Terceiro</source>
        <translation>Third-Party Bill</translation>
    </message>
    <message>
        <source>Cheque OP</source>
        <translation>OP Cheque</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Rastreamento de Títulos (DDA)</source>
        <translation>Bill Tracking (DDA)</translation>
    </message>
    <message>
        <source>Código Rastreamento</source>
        <translation>Tracking Code</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente Real Time</source>
        <translation>Real-Time Checking Account Credit</translation>
    </message>
    <message>
        <source>TED CIP</source>
        <translation>TED CIP</translation>
    </message>
    <message>
        <source>TED STR</source>
        <translation>TED STR</translation>
    </message>
    <message>
        <source>Rastreamento de Titulos (DDA)</source>
        <translation>Bill Tracking (DDA)</translation>
    </message>
    <message>
        <source>HSBC</source>
        <translation>HSBC</translation>
    </message>
    <message>
        <source>Código Pagamento INSS</source>
        <translation>INSS Payment Code</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança</source>
        <translation>Settlement of Bills in Collection Portfolio</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Settlement of Bills in Collection Portfolio at HSBC</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
        <translation>Settlement of Bills in Collection Portfolio at other Banks</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira em outros Bancos</source>
        <translation>Settlement of Bills in Portfolio at other Banks</translation>
    </message>
    <message>
        <source>Unibanco</source>
        <translation>Unibanco</translation>
    </message>
    <message>
        <source>Tributo </source>
        <translation>Tax </translation>
    </message>
    <message>
        <source>Exercício (AAAAMM)</source>
        <translation>Fiscal Period (AAAAMM)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMMDD)</source>
        <translation>Fiscal Period (AAAAMMDD)</translation>
    </message>
    <message>
        <source>CitiBank</source>
        <translation>CitiBank</translation>
    </message>
    <message>
        <source>Código Filial</source>
        <translation>Subsidiary Code</translation>
    </message>
    <message>
        <source>Ipva</source>
        <translation>Ipva</translation>
    </message>
    <message>
        <source>Banco do Brasil</source>
        <translation>Banco do Brasil</translation>
    </message>
    <message>
        <source>Tributo</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA) / N° Parcela</source>
        <translation>Fiscal Period (MMAAAA) / Installment No.</translation>
    </message>
    <message>
        <source>Santander</source>
        <translation>Santander</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Contas e Tributos com Código de Barras</source>
        <translation>Bills and Taxes with Barcode</translation>
    </message>
    <message>
        <source>Atenção !<byte value="xd"/>
<byte value="xd"/>
É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
        <translation>Attention !<byte value="xd"/>
<byte value="xd"/>
The supplier must have an account at Banco Santander for the payment to be made!!</translation>
    </message>
    <message>
        <source>.:: Somente Transferência Bancária ::.</source>
        <translation>.:: Bank Transfer Only ::.</translation>
    </message>
    <message>
        <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.<byte value="xd"/>
Por Favor verificar.</source>
        <translation>Attention! The bill has an Electronic Payment note and the selected Method does not allow sending it.<byte value="xd"/>
Please check.</translation>
    </message>
    <message>
        <source>Tributos e Impostos SEM código de barras - </source>
        <translation>Taxes and Duties WITHOUT barcode - </translation>
    </message>
    <message>
        <source>Banco Real</source>
        <translation>Banco Real</translation>
    </message>
    <message>
        <source>Itaú</source>
        <translation>Itaú</translation>
    </message>
    <message>
        <source>Pix</source>
        <translation>Pix</translation>
    </message>
    <message>
        <source>Complemento Tipo Serviço</source>
        <translation>Service Type Complement</translation>
    </message>
    <message>
        <source>Finalidade TED</source>
        <translation>TED Purpose</translation>
    </message>
    <message>
        <source>Débito em Conta Corrente</source>
        <translation>Checking Account Debit</translation>
    </message>
    <message>
        <source>Débito Empréstimo/Financiamento</source>
        <translation>Loan/Financing Debit</translation>
    </message>
    <message>
        <source>Débito Cartão de Crédito</source>
        <translation>Credit Card Debit</translation>
    </message>
    <message>
        <source>Indicativo Forma Pagamento</source>
        <translation>Payment Form Indicator</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>TED</source>
        <translation>TED</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>SICOOB</source>
        <translation>SICOOB</translation>
    </message>
    <message>
        <source>Sofisa</source>
        <translation>Sofisa</translation>
    </message>
    <message>
        <source>Banrisul</source>
        <translation>Banrisul</translation>
    </message>
    <message>
        <source>Safra</source>
        <translation>Safra</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Inclusão</source>
        <translation>Inclusion</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Exclusão</source>
        <translation>Deletion</translation>
    </message>
    <message>
        <source>Autorização</source>
        <translation>Authorization</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Unblock</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Trade Bill</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Tax Invoice</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>NFF</source>
        <translation>NFF</translation>
    </message>
    <message>
        <source>Bloqueto</source>
        <translation>Bank Slip</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Promissory Note</translation>
    </message>
    <message>
        <source>Código Ocorrência</source>
        <translation>Occurrence Code</translation>
    </message>
    <message>
        <source>Liquidação de cobrança</source>
        <translation>Collection settlement</translation>
    </message>
    <message>
        <source>Cheque Administrativo</source>
        <translation>Cashier&apos;s Cheque</translation>
    </message>
    <message>
        <source>DOC / TED / Crédito em Conta</source>
        <translation>DOC / TED / Account Credit</translation>
    </message>
</context>
<context>
    <name>TCF_Banco</name>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
</context>
<context>
    <name>TCF_BancoConfigBoleto</name>
    <message>
        <source>Detalhes Pagamento Eletrônico</source>
        <translation>Electronic Payment Details</translation>
    </message>
    <message>
        <source>Pesquisa Proprietário</source>
        <translation>Owner Search</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source> Tipo </source>
        <translation> Type </translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typeable Line</translation>
    </message>
</context>
<context>
    <name>TCF_BancoCopiaConfigBoleto</name>
    <message>
        <source>Copiar Configuração do Boleto de um Banco para Outro</source>
        <translation>Copy Bank Slip Configuration from One Bank to Another</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Copia a configuração</source>
        <translation>Copies the configuration</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fecha sem copiar</source>
        <translation>Closes without copying</translation>
    </message>
    <message>
        <source>Banco Origem</source>
        <translation>Source Bank</translation>
    </message>
    <message>
        <source>Tipo Origem</source>
        <translation>Source Type</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typeable Line</translation>
    </message>
    <message>
        <source>Banco Destino</source>
        <translation>Target Bank</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Bank Search</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalhe</name>
    <message>
        <source>Banco Detalhe</source>
        <translation>Bank Detail</translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Account Number Search</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Página Web</source>
        <translation>Web Page</translation>
    </message>
    <message>
        <source>Conta Corrente Default</source>
        <translation>Default Checking Account</translation>
    </message>
    <message>
        <source>Pagamento Eletrônico</source>
        <translation>Electronic Payment</translation>
    </message>
    <message>
        <source>Modelos</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Adiciona Pagamento Eletrônico</source>
        <translation>Adds an electronic payment</translation>
    </message>
    <message>
        <source>Modifica Pagamento Eletrônico</source>
        <translation>Modifies the electronic payment</translation>
    </message>
    <message>
        <source>Exclui Pagamento Eletrônico</source>
        <translation>Deletes the electronic payment</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>C&amp;heque</source>
        <translation>C&amp;heque</translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Bank Slip</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalheCheque</name>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>&amp;R$ 1.234,78</source>
        <translation>&amp;R$ 1.234,78</translation>
    </message>
    <message>
        <source>Pague por este cheque</source>
        <translation>Pay against this cheque</translation>
    </message>
    <message>
        <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
        <translation>(&amp;One thousand, two hundred and thirty-four reais and seventy </translation>
    </message>
    <message>
        <source>&amp;Oito Centavos)</source>
        <translation>&amp;Eight cents)</translation>
    </message>
    <message>
        <source>Nominal a</source>
        <translation>Payable to</translation>
    </message>
    <message>
        <source>Nome da Empresa</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Cidade, Dia de Mês </source>
        <translation>City, Day of Month </translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Quantidade Linhas</source>
        <translation>Number of Lines</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalheChequeValores</name>
    <message>
        <source>Informe os valores...</source>
        <translation>Enter the values...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Confirma os valores</source>
        <translation>Confirms the values</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fecha a janela</source>
        <translation>Closes the window</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Column</translation>
    </message>
</context>
<context>
    <name>TCF_BancoNomeProcedureBoleto</name>
    <message>
        <source>Impressão de Boletos</source>
        <translation>Bank Slip Printing</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Confirma o nome</source>
        <translation>Confirms the name</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fecha sem alterar</source>
        <translation>Closes without changing</translation>
    </message>
    <message>
        <source>Nome do procedimento que imprimirá os Boletos</source>
        <translation>Name of the procedure that will print the bank slips</translation>
    </message>
</context>
<context>
    <name>TCamposBoleto</name>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TDBCodeEdit</name>
    <message>
        <source>Diálogo de pesquisa não disponível</source>
        <translation>Search dialog not available</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não criado</source>
        <translation>Search dialog not created</translation>
    </message>
</context>
<context>
    <name>TF_Banco</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home Page</translation>
    </message>
</context>
<context>
    <name>TF_BancoConfigBoleto</name>
    <message>
        <source>Nome de Campo Inválido!</source>
        <translation>Invalid Field Name!</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não criado</source>
        <translation>Search dialog not created</translation>
    </message>
</context>
<context>
    <name>TF_BancoCopiaConfigBoleto</name>
    <message>
        <source>Diálogo de pesquisa não criado</source>
        <translation>Search dialog not created</translation>
    </message>
    <message>
        <source>Não é permitido fazer a copia para o mesmo banco!</source>
        <translation>Copying to the same bank is not allowed!</translation>
    </message>
    <message>
        <source>Informe um Banco Destino cadastrado!</source>
        <translation>Enter a registered Target Bank!</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?</source>
        <translation>The Source Bank has no Barcode settings! Do you want to continue anyway?</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?</source>
        <translation>The Source Bank has no Typeable Line settings! Do you want to continue anyway?</translation>
    </message>
    <message>
        <source>Nenhum tipo de configuração selecionado! Nada foi copiado.</source>
        <translation>No configuration type selected! Nothing was copied.</translation>
    </message>
    <message>
        <source>O Banco Destino já possui configurações! Deseja regravá-las?</source>
        <translation>The Target Bank already has settings! Do you want to overwrite them?</translation>
    </message>
    <message>
        <source>Copia Efetuada!</source>
        <translation>Copy Done!</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalhe</name>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não criado</source>
        <translation>Search dialog not created</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeAno</name>
    <message>
        <source>Informe os Valores...</source>
        <translation>Enter the Values...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeData</name>
    <message>
        <source>Informe os Valores...</source>
        <translation>Enter the Values...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeExtenso1</name>
    <message>
        <source>Informe os Valores...</source>
        <translation>Enter the Values...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeExtenso2</name>
    <message>
        <source>Informe os Valores...</source>
        <translation>Enter the Values...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeNominal</name>
    <message>
        <source>Informe o Valor...</source>
        <translation>Enter the Value...</translation>
    </message>
</context>
<context>
    <name>TF_ConfiguraLeitor</name>
    <message>
        <source>Leitor de Código de Barras</source>
        <translation>Barcode Reader</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Bits por segundo</source>
        <translation>Bits per second</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Flow control</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the data of the query</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the chart of the query</translation>
    </message>
</context>
<context>
    <name>TF_DetailGridBase</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints a checking report</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TF_FrameForm</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_GerarParcelasContasPagar</name>
    <message>
        <source>Gerar Parcelas Contas Pagar</source>
        <translation>Generate Accounts Payable Installments</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Installments</translation>
    </message>
    <message>
        <source>Data Fixa</source>
        <translation>Fixed Date</translation>
    </message>
    <message>
        <source>Dia Fixo</source>
        <translation>Fixed Day</translation>
    </message>
    <message>
        <source>Projeção Dias</source>
        <translation>Days Projection</translation>
    </message>
    <message>
        <source>Prazo</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Installment Value</translation>
    </message>
    <message>
        <source>Valor Total Parcela</source>
        <translation>Installment Total Value</translation>
    </message>
    <message>
        <source>Valor Contrato</source>
        <translation>Contract Value</translation>
    </message>
    <message>
        <source>Manter  Origem</source>
        <translation>Keep  Source</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não disponível</source>
        <translation>Search dialog not available</translation>
    </message>
</context>
<context>
    <name>TF_IntegracaoDDA</name>
    <message>
        <source>Listados: %1    Marcados: %2</source>
        <translation>Listed: %1    Marked: %2</translation>
    </message>
    <message>
        <source>Integração DDA</source>
        <translation>DDA Integration</translation>
    </message>
    <message>
        <source>&amp;Vincular Títulos</source>
        <translation>&amp;Link Titles</translation>
    </message>
    <message>
        <source>Vincula os Títulos Pendentes</source>
        <translation>Links the pending titles</translation>
    </message>
    <message>
        <source>&amp;Título</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <source>Exibir Detalhes do Titulo a Pagar selecionado</source>
        <translation>Show details of the selected payable title</translation>
    </message>
    <message>
        <source>&amp;Importar</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Importar Arquivo DDA</source>
        <translation>Import DDA file</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Marcar todas</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>Desmarcar todas</source>
        <translation>Uncheck all</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Dados DDA</source>
        <translation>DDA Data</translation>
    </message>
    <message>
        <source>Dados Título a Pagar</source>
        <translation>Payable Title Data</translation>
    </message>
    <message>
        <source>Dados Nota Entrada</source>
        <translation>Entry Note Data</translation>
    </message>
    <message>
        <source>Dados PAGFOR</source>
        <translation>PAGFOR Data</translation>
    </message>
    <message>
        <source>CNPJ Fornecedor</source>
        <translation>Supplier CNPJ</translation>
    </message>
    <message>
        <source>Nome Fornecedor</source>
        <translation>Supplier Name</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Número Pagamento</source>
        <translation>Payment Number</translation>
    </message>
    <message>
        <source>Nosso Número</source>
        <translation>Our Number</translation>
    </message>
    <message>
        <source>Seu Número</source>
        <translation>Your Number</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Valor Documento</source>
        <translation>Document Value</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Valor Pagamento</source>
        <translation>Payment Value</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Data Efetivação</source>
        <translation>Effective Date</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Situação Agendamento</source>
        <translation>Schedule Status</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Open Value</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Modalidade</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Remittance</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a seleção</source>
        <translation>Confirms the selection</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancela a seleção</source>
        <translation>Cancels the selection</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the beginning of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a seleção</source>
        <translation>Confirms the selection</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancela a seleção</source>
        <translation>Cancels the selection</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a seleção</source>
        <translation>Confirms the selection</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancela a seleção</source>
        <translation>Cancels the selection</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaTitulosComSimilaridade</name>
    <message>
        <source>Boleto procurado: %1 · valor %2 · vencimento %3</source>
        <translation>Boleto sought: %1 · value %2 · due %3</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source> Correspondentes </source>
        <translation> Matching </translation>
    </message>
    <message>
        <source> Similares </source>
        <translation> Similar </translation>
    </message>
    <message>
        <source>Chave Título</source>
        <translation>Bill Key</translation>
    </message>
    <message>
        <source>N° Titulo</source>
        <translation>Bill No.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Open Value</translation>
    </message>
    <message>
        <source>Razão Social Fornecedor</source>
        <translation>Supplier Company Name</translation>
    </message>
    <message>
        <source>Nome Fantasia Fornecedor</source>
        <translation>Supplier Trade Name</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar</name>
    <message>
        <source>Título a Pagar</source>
        <translation>Payable</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>Título Pagar Detalhe</source>
        <translation>Payable Detail</translation>
    </message>
    <message>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerate Installments</translation>
    </message>
    <message>
        <source>Gera as parcelas do Título</source>
        <translation>Generates the installments of the bill</translation>
    </message>
    <message>
        <source>Títulos de Adiantamento</source>
        <translation>Advance Bills</translation>
    </message>
    <message>
        <source>Total Pago</source>
        <translation>Total Paid</translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Adiciona Anexo</source>
        <translation>Adds an attachment</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Modifica Anexo</source>
        <translation>Modifies the attachment</translation>
    </message>
    <message>
        <source>E&amp;xclui   </source>
        <translation>&amp;Delete   </translation>
    </message>
    <message>
        <source>Exclui Anexo</source>
        <translation>Deletes the attachment</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Histórico Cancelamento PagFor</source>
        <translation>PagFor Cancellation History</translation>
    </message>
    <message>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Settlement Cancellation Hist.</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Financial Distribution</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odify</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>D&amp;elete</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Bill Value</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distributed</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>To Distribute</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Original Due Date</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Cotação Dia</source>
        <translation>Daily Rate</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Bank Bill No.</translation>
    </message>
    <message>
        <source>Banco Portador</source>
        <translation>Bearer Bank</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Until</translation>
    </message>
    <message>
        <source>Desconto Diário</source>
        <translation>Daily Discount</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Daily Late Interest</translation>
    </message>
    <message>
        <source>Valor Juros</source>
        <translation>Interest Value</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Taxa de Boleto</source>
        <translation>Bank Slip Fee</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Rebate</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net Value</translation>
    </message>
    <message>
        <source>Fechamento Câmbio</source>
        <translation>Exchange Closing</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creation</translation>
    </message>
    <message>
        <source>Visto</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Redirecionamento</source>
        <translation>Redirection</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Electronic Payment Note</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Histórico Pagamento</source>
        <translation>Payment History</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime Histórico Pagamento</source>
        <translation>Prints the payment history</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>Local Currency</translation>
    </message>
    <message>
        <source>Câmbio</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Ad&amp;d</translation>
    </message>
    <message>
        <source>Excl&amp;ui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Valor Carteira</source>
        <translation>Portfolio Value</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Entry Note</translation>
    </message>
    <message>
        <source>&amp;Vencimentos</source>
        <translation>&amp;Due Dates</translation>
    </message>
    <message>
        <source> &amp;Anexos</source>
        <translation> &amp;Attachments</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Paid Value</translation>
    </message>
    <message>
        <source>Compensado</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Ressarcido</source>
        <translation>Refunded</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não disponível</source>
        <translation>Search dialog not available</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos</name>
    <message>
        <source>Título Pagar Detalhe Anexos</source>
        <translation>Payable Detail Attachments</translation>
    </message>
    <message>
        <source>Escolher o arquivo (F3)</source>
        <translation>Choose the file (F3)</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Anexar arquivo</source>
        <translation>Attach file</translation>
    </message>
    <message>
        <source>o arquivo não existe</source>
        <translation>the file does not exist</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada</name>
    <message>
        <source>Titulo Pagar Detalhe Anexos Nota Entrada</source>
        <translation>Payable Detail Entry Note Attachments</translation>
    </message>
    <message>
        <source>Sair da Tela</source>
        <translation>Exit the Screen</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Custo</name>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Financial Distribution</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distributed</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>To Distribute</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Observaçâo</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Histórico Contábil</source>
        <translation>Accounting Narrative</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não disponível</source>
        <translation>Search dialog not available</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Modalidade de Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>&amp;Atualizar Fornecedor</source>
        <translation>&amp;Update Supplier</translation>
    </message>
    <message>
        <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
        <translation>Update checking account data in the supplier record</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Reader</translation>
    </message>
    <message>
        <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
        <translation>Lets you configure the Optical Device (Barcode Reader)</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Bank Search</translation>
    </message>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Register Banks</translation>
    </message>
    <message>
        <source>A modalidade de pagamento não foi aberta.</source>
        <translation>The payment method was not opened.</translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Banco não Localizado! Por favor, verifique!</source>
        <translation>Bank not Found! Please check!</translation>
    </message>
    <message>
        <source>Banco não encontrado. Verifique!</source>
        <translation>Bank not found. Please check!</translation>
    </message>
    <message>
        <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
        <translation>Supplier&apos;s Bank not Found! Please check!</translation>
    </message>
    <message>
        <source>Confirma a atualização dos dados referente <byte value="xd"/> a banco, agência e conta-corrente no cadastro do fornecedor?</source>
        <translation>Confirm the update of the data regarding <byte value="xd"/> bank, branch and checking account in the supplier record?</translation>
    </message>
    <message>
        <source>O campo %1 da configuração do boleto não existe na modalidade de pagamento.</source>
        <translation>The field %1 of the bank slip configuration does not exist in the payment method.</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typeable Line</translation>
    </message>
    <message>
        <source>Atenção! <byte value="xd"/>Código de Pagamento não localizado!</source>
        <translation>Attention! <byte value="xd"/>Payment Code not found!</translation>
    </message>
    <message>
        <source>Atenção! Não há boleto registrado no DDA para este fornecedor com este valor e vencimento, embora os boletos dele costumem chegar pelo DDA. Confira o boleto com o fornecedor antes de pagar.</source>
        <translation>Attention! There is no bank slip registered in DDA for this supplier with this value and due date, although this supplier&apos;s bank slips usually arrive through DDA. Check the bank slip with the supplier before paying.</translation>
    </message>
    <message>
        <source>banco %1, vencimento %2, valor %3%4</source>
        <translation>bank %1, due %2, value %3%4</translation>
    </message>
    <message>
        <source>, beneficiário %1</source>
        <translation>, payee %1</translation>
    </message>
    <message>
        <source>banco %1, vencimento %2, valor %3</source>
        <translation>bank %1, due %2, value %3</translation>
    </message>
    <message>
        <source>Atenção! O código de barras informado não confere com o boleto registrado no DDA para este fornecedor (banco %1, vencimento %2).

Registrado no DDA: %3.
Informado: %4.
Diverge em: %5.

Pode ser um boleto adulterado. Deseja continuar?</source>
        <translation>Attention! The barcode entered does not match the bank slip registered in DDA for this supplier (bank %1, due %2).

Registered in DDA: %3.
Entered: %4.
Differs in: %5.

The bank slip may have been tampered with. Do you want to continue?</translation>
    </message>
    <message>
        <source>Boleto divergente do registrado no DDA. Informado: %1 (%2). Registrado: %3. Diverge em: %4.</source>
        <translation>Bank slip differs from the one registered in DDA. Entered: %1 (%2). Registered: %3. Differs in: %4.</translation>
    </message>
    <message>
        <source>item %1 do DDA, %2</source>
        <translation>DDA item %1, %2</translation>
    </message>
    <message>
        <source>O tipo de ocorrência do boleto divergente do DDA não está configurado (KERVA_FIN.PARAMETRO_ELETRONICO_DDA.OCORRENCIA_BOLETO_DIVERGENTE): a divergência confirmada não pode ser registrada, e a modalidade não foi gravada.</source>
        <translation>The occurrence type for a bank slip that differs from DDA is not configured (KERVA_FIN.PARAMETRO_ELETRONICO_DDA.OCORRENCIA_BOLETO_DIVERGENTE): the confirmed mismatch cannot be recorded, and the payment method was not saved.</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!<byte value="xd"/>Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
        <translation>Problems opening the connection to the barcode reader!<byte value="xd"/>Check your settings in the parameters record or with the &quot;Reader&quot; button on this Screen!</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>Informe o Banco da Modalidade para Ler o Codbar!</source>
        <translation>Attention!<byte value="xd"/>Enter the Bank of the Method to Read the Barcode!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Ocorrencia</name>
    <message>
        <source>Detalhes Ocorrências</source>
        <translation>Occurrence Details</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Ocorrencia</name>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
    <message>
        <source>Vencimentos da Nota de Entrada</source>
        <translation>Entry Note Due Dates</translation>
    </message>
</context>
<context>
    <name>TVinculoDDA</name>
    <message>
        <source>Banco de dados %1 não encontrado</source>
        <translation>Database %1 not found</translation>
    </message>
    <message>
        <source>Título do Fornecedor</source>
        <translation>Supplier bill</translation>
    </message>
    <message>
        <source>não encontrado !</source>
        <translation>not found!</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não criado</source>
        <translation>Search dialog not created</translation>
    </message>
    <message>
        <source>Falha ao processar a Ocorrência para o Título (Chave: </source>
        <translation>Failed to process the occurrence of the bill (Key: </translation>
    </message>
    <message>
        <source>). Todo o processo será abortado!</source>
        <translation>). The whole process will be aborted!</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Deseja vincular os registros pendentes? </source>
        <translation>Link the pending records? </translation>
    </message>
    <message>
        <source>Títulos Vinculados com Sucesso!</source>
        <translation>Bills linked successfully!</translation>
    </message>
    <message>
        <source>Para os registros pendentes de vínculo não foram encontrado títulos para a Empresa Local, Fornecedor, Data Vencimento e Valor Documento!</source>
        <translation>No bills were found for the pending records with the same Local Company, Supplier, Due Date and Document Value!</translation>
    </message>
</context>
<context>
    <name>kerva::dda</name>
    <message>
        <source>Nosso Número %1</source>
        <translation>Our Number %1</translation>
    </message>
    <message>
        <source>Número Pagamento %1</source>
        <translation>Payment Number %1</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>item %1</translation>
    </message>
    <message>
        <source>valor %1</source>
        <translation>value %1</translation>
    </message>
    <message>
        <source>Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, verifique!</source>
        <translation>There is no bill for the selected DDA item to generate the PAGFOR! Please check!</translation>
    </message>
    <message>
        <source>O título (Chave: %1) já está marcado para pagamento pelo boleto %2. Desmarque aquele boleto antes de marcar este, para que o título não seja pago duas vezes.</source>
        <translation>The bill (Key: %1) is already marked for payment by bank slip %2. Uncheck that bank slip before checking this one, so that the bill is not paid twice.</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por favor, verifique  a parametrização nos Parametros Pagamento Eletrônico!</source>
        <translation>The user may not link similar bills to the DDA document. Please check  the Electronic Payment Parameters!</translation>
    </message>
    <message>
        <source>1 item não foi marcado:</source>
        <translation>1 item was not checked:</translation>
    </message>
    <message>
        <source>%1 itens não foram marcados:</source>
        <translation>%1 items were not checked:</translation>
    </message>
    <message>
        <source>- sem título vinculado: %1</source>
        <translation>- no linked bill: %1</translation>
    </message>
    <message>
        <source>- título já marcado para pagamento por outro boleto: %1</source>
        <translation>- bill already marked for payment by another bank slip: %1</translation>
    </message>
    <message>
        <source>- valor diferente do título, sem permissão para títulos similares: %1</source>
        <translation>- value differs from the bill, no permission for similar bills: %1</translation>
    </message>
    <message>
        <source>- recusados pelo banco de dados: %1</source>
        <translation>- rejected by the database: %1</translation>
    </message>
    <message>
        <source>  Erro: %1</source>
        <translation>  Error: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name></name>
    <message>
        <source>Fornecedor não encontrado.</source>
        <translation>Proveedor no encontrado.</translation>
    </message>
    <message>
        <source>Não foi possível atualizar os dados no cad. do forncedor!</source>
        <translation>¡No fue posible actualizar los datos en el registro del proveedor!</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>¡Datos actualizados!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
    <message>
        <source>Forma de Lançamento</source>
        <translation>Forma de Asiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Física</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>Jurídica</source>
        <translation>Jurídica</translation>
    </message>
    <message>
        <source>Pessoa</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Câmara de Compensação</source>
        <translation>Cámara de Compensación</translation>
    </message>
    <message>
        <source>Tipo do Serviço / Tipo do Pagamento</source>
        <translation>Tipo de Servicio / Tipo de Pago</translation>
    </message>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Registrar Bancos</translation>
    </message>
    <message>
        <source>Tipo Cód. Barra</source>
        <translation>Tipo Cód. Barras</translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <source>Tipo Lay-Out</source>
        <translation>Tipo de Diseño</translation>
    </message>
    <message>
        <source>Leitor CodBar desativado</source>
        <translation>Lector de código de barras desactivado</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Leitor CodBar ativado</source>
        <translation>Lector de código de barras activado</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Pagamento FGTS</source>
        <translation>Pago FGTS</translation>
    </message>
    <message>
        <source>Identificação do FGTS</source>
        <translation>Identificación del FGTS</translation>
    </message>
    <message>
        <source>Lacre Conectividade Social</source>
        <translation>Sello Conectividade Social</translation>
    </message>
    <message>
        <source>Tipo Contribuinte</source>
        <translation>Tipo de Contribuyente</translation>
    </message>
    <message>
        <source>Código Receita</source>
        <translation>Código de Ingreso</translation>
    </message>
    <message>
        <source>Identificação Contribuinte</source>
        <translation>Identificación del Contribuyente</translation>
    </message>
    <message>
        <source>Nome Contribuinte</source>
        <translation>Nombre del Contribuyente</translation>
    </message>
    <message>
        <source>Nº Referência (Tributo)</source>
        <translation>Nº de Referencia (Tributo)</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Número da Parcela / Notificação</source>
        <translation>Número de Cuota / Notificación</translation>
    </message>
    <message>
        <source>Valor Receita Bruta Acumulada</source>
        <translation>Valor Ingreso Bruto Acumulado</translation>
    </message>
    <message>
        <source>Valor Outras Entidades</source>
        <translation>Valor Otras Entidades</translation>
    </message>
    <message>
        <source>Inscrição Estadual / Cód. Município / N° Declaração</source>
        <translation>Inscripción Estatal / Cód. Municipio / N° Declaración</translation>
    </message>
    <message>
        <source>Código Dívida Ativa / N° Etiqueta</source>
        <translation>Código Deuda Activa / N° Etiqueta</translation>
    </message>
    <message>
        <source>Valor Honorário</source>
        <translation>Valor Honorarios</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Tipo de Documento</translation>
    </message>
    <message>
        <source>Código Pagamento</source>
        <translation>Código de Pago</translation>
    </message>
    <message>
        <source>Exercício/Ano Base (AAAA)</source>
        <translation>Ejercicio/Año Base (AAAA)</translation>
    </message>
    <message>
        <source>Renavam</source>
        <translation>Renavam</translation>
    </message>
    <message>
        <source>Novo Renavam</source>
        <translation>Nuevo Renavam</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Código Município</source>
        <translation>Código de Municipio</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Parcela</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Tipo Chave</source>
        <translation>Tipo de Clave</translation>
    </message>
    <message>
        <source>Chave PIX</source>
        <translation>Clave PIX</translation>
    </message>
    <message>
        <source>Pix QR-CODE</source>
        <translation>Pix QR-CODE</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Tipo de Cuenta</translation>
    </message>
    <message>
        <source>Exercício (DDMMAAAA)</source>
        <translation>Ejercicio (DDMMAAAA)</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA)</source>
        <translation>Ejercicio (MMAAAA)</translation>
    </message>
    <message>
        <source>Pesquisa (F3)</source>
        <translation>Búsqueda (F3)</translation>
    </message>
    <message>
        <source>Bradesco</source>
        <translation>Bradesco</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente</source>
        <translation>Crédito en Cuenta Corriente</translation>
    </message>
    <message>
        <source>1 - Conta Corrente</source>
        <translation>1 - Cuenta Corriente</translation>
    </message>
    <message>
        <source>2 - Poupança</source>
        <translation>2 - Ahorro</translation>
    </message>
    <message>
        <source>01- Nota Fiscal / Fatura</source>
        <translation>01- Nota Fiscal / Factura</translation>
    </message>
    <message>
        <source>02 - Fatura</source>
        <translation>02 - Factura</translation>
    </message>
    <message>
        <source>03 - Nota Fiscal</source>
        <translation>03 - Nota Fiscal</translation>
    </message>
    <message>
        <source>04 - Duplicata</source>
        <translation>04 - Duplicata</translation>
    </message>
    <message>
        <source>05 - Outros</source>
        <translation>05 - Otros</translation>
    </message>
    <message>
        <source>Hora Consulta Saldo</source>
        <translation>Hora Consulta de Saldo</translation>
    </message>
    <message>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Documento de Orden de Crédito</translation>
    </message>
    <message>
        <source>C (Outra Titularidade)</source>
        <translation>C (Otro Titular)</translation>
    </message>
    <message>
        <source>D (Mesma Titularidade)</source>
        <translation>D (Mismo Titular)</translation>
    </message>
    <message>
        <source>Tipo DOC/TED</source>
        <translation>Tipo DOC/TED</translation>
    </message>
    <message>
        <source>Finalidade</source>
        <translation>Finalidad</translation>
    </message>
    <message>
        <source>Título de Terceiro</source>
        <translation>Título de Tercero</translation>
    </message>
    <message>
        <source>Cheque OP</source>
        <translation>Cheque OP</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Rastreamento de Títulos (DDA)</source>
        <translation>Rastreo de Títulos (DDA)</translation>
    </message>
    <message>
        <source>Código Rastreamento</source>
        <translation>Código de Rastreo</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente Real Time</source>
        <translation>Crédito en Cuenta Corriente en Tiempo Real</translation>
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
        <translation>Rastreo de Títulos (DDA)</translation>
    </message>
    <message>
        <source>HSBC</source>
        <translation>HSBC</translation>
    </message>
    <message>
        <source>Código Pagamento INSS</source>
        <translation>Código de Pago INSS</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza en HSBC</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza en otros Bancos</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira em outros Bancos</source>
        <translation>Liquidación de Títulos en Cartera en otros Bancos</translation>
    </message>
    <message>
        <source>Unibanco</source>
        <translation>Unibanco</translation>
    </message>
    <message>
        <source>Tributo </source>
        <translation>Tributo </translation>
    </message>
    <message>
        <source>Exercício (AAAAMM)</source>
        <translation>Ejercicio (AAAAMM)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMMDD)</source>
        <translation>Ejercicio (AAAAMMDD)</translation>
    </message>
    <message>
        <source>CitiBank</source>
        <translation>CitiBank</translation>
    </message>
    <message>
        <source>Código Filial</source>
        <translation>Código de Sucursal</translation>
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
        <translation>Tributo</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA) / N° Parcela</source>
        <translation>Ejercicio (MMAAAA) / N° Cuota</translation>
    </message>
    <message>
        <source>Santander</source>
        <translation>Santander</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Contas e Tributos com Código de Barras</source>
        <translation>Cuentas y Tributos con Código de Barras</translation>
    </message>
    <message>
        <source>Atenção !<byte value="xd"/>
<byte value="xd"/>
É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
        <translation>¡Atención !<byte value="xd"/>
<byte value="xd"/>
¡¡Es necesario que el proveedor tenga una cuenta en el Banco Santander para efectuar el pago!!</translation>
    </message>
    <message>
        <source>.:: Somente Transferência Bancária ::.</source>
        <translation>.:: Solo Transferencia Bancaria ::.</translation>
    </message>
    <message>
        <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.<byte value="xd"/>
Por Favor verificar.</source>
        <translation>¡Atención! El Título tiene observación de Pago Electrónico y la Modalidad seleccionada no permite el envío.<byte value="xd"/>
Por favor, verifique.</translation>
    </message>
    <message>
        <source>Tributos e Impostos SEM código de barras - </source>
        <translation>Tributos e Impuestos SIN código de barras - </translation>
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
        <translation>Complemento Tipo de Servicio</translation>
    </message>
    <message>
        <source>Finalidade TED</source>
        <translation>Finalidad TED</translation>
    </message>
    <message>
        <source>Débito em Conta Corrente</source>
        <translation>Débito en Cuenta Corriente</translation>
    </message>
    <message>
        <source>Débito Empréstimo/Financiamento</source>
        <translation>Débito Préstamo/Financiamiento</translation>
    </message>
    <message>
        <source>Débito Cartão de Crédito</source>
        <translation>Débito Tarjeta de Crédito</translation>
    </message>
    <message>
        <source>Indicativo Forma Pagamento</source>
        <translation>Indicador Forma de Pago</translation>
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
        <translation>Inclusión</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Modificación</translation>
    </message>
    <message>
        <source>Exclusão</source>
        <translation>Exclusión</translation>
    </message>
    <message>
        <source>Autorização</source>
        <translation>Autorización</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Desbloqueo</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Duplicata</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Nota Fiscal</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>NFF</source>
        <translation>NFF</translation>
    </message>
    <message>
        <source>Bloqueto</source>
        <translation>Boleto</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Pagaré</translation>
    </message>
    <message>
        <source>Código Ocorrência</source>
        <translation>Código de Ocurrencia</translation>
    </message>
    <message>
        <source>Liquidação de cobrança</source>
        <translation>Liquidación de cobranza</translation>
    </message>
    <message>
        <source>Cheque Administrativo</source>
        <translation>Cheque de Gerencia</translation>
    </message>
    <message>
        <source>DOC / TED / Crédito em Conta</source>
        <translation>DOC / TED / Crédito en Cuenta</translation>
    </message>
</context>
<context>
    <name>TCF_Banco</name>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
</context>
<context>
    <name>TCF_BancoConfigBoleto</name>
    <message>
        <source>Detalhes Pagamento Eletrônico</source>
        <translation>Detalles Pago Electrónico</translation>
    </message>
    <message>
        <source>Pesquisa Proprietário</source>
        <translation>Búsqueda Propietario</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source> Tipo </source>
        <translation> Tipo </translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Código Barras</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
</context>
<context>
    <name>TCF_BancoCopiaConfigBoleto</name>
    <message>
        <source>Copiar Configuração do Boleto de um Banco para Outro</source>
        <translation>Copiar Configuración del Boleto de un Banco a Otro</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copia a configuração</source>
        <translation>Copia la configuración</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Fecha sem copiar</source>
        <translation>Cierra sin copiar</translation>
    </message>
    <message>
        <source>Banco Origem</source>
        <translation>Banco Origen</translation>
    </message>
    <message>
        <source>Tipo Origem</source>
        <translation>Tipo Origen</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <source>Banco Destino</source>
        <translation>Banco Destino</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Búsqueda Banco</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalhe</name>
    <message>
        <source>Banco Detalhe</source>
        <translation>Detalle del Banco</translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Búsqueda Número de Cuentas</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Página Web</source>
        <translation>Página Web</translation>
    </message>
    <message>
        <source>Conta Corrente Default</source>
        <translation>Cuenta Corriente Predeterminada</translation>
    </message>
    <message>
        <source>Pagamento Eletrônico</source>
        <translation>Pago Electrónico</translation>
    </message>
    <message>
        <source>Modelos</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Adiciona Pagamento Eletrônico</source>
        <translation>Agrega Pago Electrónico</translation>
    </message>
    <message>
        <source>Modifica Pagamento Eletrônico</source>
        <translation>Modifica Pago Electrónico</translation>
    </message>
    <message>
        <source>Exclui Pagamento Eletrônico</source>
        <translation>Borra Pago Electrónico</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>C&amp;heque</source>
        <translation>C&amp;heque</translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Boleto</translation>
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
        <translation>Páguese por este cheque</translation>
    </message>
    <message>
        <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
        <translation>(&amp;Mil doscientos treinta y cuatro reales con setenta y </translation>
    </message>
    <message>
        <source>&amp;Oito Centavos)</source>
        <translation>&amp;Ocho centavos)</translation>
    </message>
    <message>
        <source>Nominal a</source>
        <translation>A la orden de</translation>
    </message>
    <message>
        <source>Nome da Empresa</source>
        <translation>Nombre de la Empresa</translation>
    </message>
    <message>
        <source>Cidade, Dia de Mês </source>
        <translation>Ciudad, Día de Mes </translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Quantidade Linhas</source>
        <translation>Cantidad de Líneas</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Ancho</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalheChequeValores</name>
    <message>
        <source>Informe os valores...</source>
        <translation>Informe los valores...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Confirma os valores</source>
        <translation>Confirma los valores</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Fecha a janela</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Columna</translation>
    </message>
</context>
<context>
    <name>TCF_BancoNomeProcedureBoleto</name>
    <message>
        <source>Impressão de Boletos</source>
        <translation>Impresión de Boletos</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Confirma o nome</source>
        <translation>Confirma el nombre</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Fecha sem alterar</source>
        <translation>Cierra sin modificar</translation>
    </message>
    <message>
        <source>Nome do procedimento que imprimirá os Boletos</source>
        <translation>Nombre del procedimiento que imprimirá los Boletos</translation>
    </message>
</context>
<context>
    <name>TCamposBoleto</name>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TDBCodeEdit</name>
    <message>
        <source>Diálogo de pesquisa não disponível</source>
        <translation>Diálogo de búsqueda no disponible</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não criado</source>
        <translation>Diálogo de búsqueda no creado</translation>
    </message>
</context>
<context>
    <name>TF_Banco</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página de Inicio</translation>
    </message>
</context>
<context>
    <name>TF_BancoConfigBoleto</name>
    <message>
        <source>Nome de Campo Inválido!</source>
        <translation>¡Nombre de Campo Inválido!</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não criado</source>
        <translation>Diálogo de búsqueda no creado</translation>
    </message>
</context>
<context>
    <name>TF_BancoCopiaConfigBoleto</name>
    <message>
        <source>Diálogo de pesquisa não criado</source>
        <translation>Diálogo de búsqueda no creado</translation>
    </message>
    <message>
        <source>Não é permitido fazer a copia para o mesmo banco!</source>
        <translation>¡No se permite copiar al mismo banco!</translation>
    </message>
    <message>
        <source>Informe um Banco Destino cadastrado!</source>
        <translation>¡Informe un Banco Destino registrado!</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?</source>
        <translation>¡El Banco Origen no tiene configuraciones para Código de Barras! ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?</source>
        <translation>¡El Banco Origen no tiene configuraciones para Línea Digitable! ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>Nenhum tipo de configuração selecionado! Nada foi copiado.</source>
        <translation>¡Ningún tipo de configuración seleccionado! No se copió nada.</translation>
    </message>
    <message>
        <source>O Banco Destino já possui configurações! Deseja regravá-las?</source>
        <translation>¡El Banco Destino ya tiene configuraciones! ¿Desea sobrescribirlas?</translation>
    </message>
    <message>
        <source>Copia Efetuada!</source>
        <translation>¡Copia Efectuada!</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalhe</name>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não criado</source>
        <translation>Diálogo de búsqueda no creado</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeAno</name>
    <message>
        <source>Informe os Valores...</source>
        <translation>Informe los Valores...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeData</name>
    <message>
        <source>Informe os Valores...</source>
        <translation>Informe los Valores...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeExtenso1</name>
    <message>
        <source>Informe os Valores...</source>
        <translation>Informe los Valores...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeExtenso2</name>
    <message>
        <source>Informe os Valores...</source>
        <translation>Informe los Valores...</translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeNominal</name>
    <message>
        <source>Informe o Valor...</source>
        <translation>Informe el Valor...</translation>
    </message>
</context>
<context>
    <name>TF_ConfiguraLeitor</name>
    <message>
        <source>Leitor de Código de Barras</source>
        <translation>Lector de Código de Barras</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Bits por segundo</source>
        <translation>Bits por segundo</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Paridad</translation>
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
        <translation>Control de flujo</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del ítem seleccionado</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>TF_DetailGridBase</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TF_FrameForm</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_GerarParcelasContasPagar</name>
    <message>
        <source>Gerar Parcelas Contas Pagar</source>
        <translation>Generar Cuotas de Cuentas por Pagar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Data Fixa</source>
        <translation>Fecha Fija</translation>
    </message>
    <message>
        <source>Dia Fixo</source>
        <translation>Día Fijo</translation>
    </message>
    <message>
        <source>Projeção Dias</source>
        <translation>Proyección Días</translation>
    </message>
    <message>
        <source>Prazo</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <source>Valor Total Parcela</source>
        <translation>Valor Total Cuota</translation>
    </message>
    <message>
        <source>Valor Contrato</source>
        <translation>Valor Contrato</translation>
    </message>
    <message>
        <source>Manter  Origem</source>
        <translation>Mantener  Origen</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Previsión</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não disponível</source>
        <translation>Diálogo de búsqueda no disponible</translation>
    </message>
</context>
<context>
    <name>TF_IntegracaoDDA</name>
    <message>
        <source>Listados: %1    Marcados: %2</source>
        <translation>Listados: %1    Marcados: %2</translation>
    </message>
    <message>
        <source>Integração DDA</source>
        <translation>Integración DDA</translation>
    </message>
    <message>
        <source>&amp;Vincular Títulos</source>
        <translation>&amp;Vincular Títulos</translation>
    </message>
    <message>
        <source>Vincula os Títulos Pendentes</source>
        <translation>Vincula los títulos pendientes</translation>
    </message>
    <message>
        <source>&amp;Título</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <source>Exibir Detalhes do Titulo a Pagar selecionado</source>
        <translation>Mostrar detalles del título a pagar seleccionado</translation>
    </message>
    <message>
        <source>&amp;Importar</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Importar Arquivo DDA</source>
        <translation>Importar archivo DDA</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Marcar todas</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <source>Desmarcar todas</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Dados DDA</source>
        <translation>Datos DDA</translation>
    </message>
    <message>
        <source>Dados Título a Pagar</source>
        <translation>Datos Título a Pagar</translation>
    </message>
    <message>
        <source>Dados Nota Entrada</source>
        <translation>Datos Nota de Entrada</translation>
    </message>
    <message>
        <source>Dados PAGFOR</source>
        <translation>Datos PAGFOR</translation>
    </message>
    <message>
        <source>CNPJ Fornecedor</source>
        <translation>CNPJ Proveedor</translation>
    </message>
    <message>
        <source>Nome Fornecedor</source>
        <translation>Nombre Proveedor</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Número Pagamento</source>
        <translation>Número Pago</translation>
    </message>
    <message>
        <source>Nosso Número</source>
        <translation>Nuestro Número</translation>
    </message>
    <message>
        <source>Seu Número</source>
        <translation>Su Número</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Valor Documento</source>
        <translation>Valor Documento</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>Valor Pagamento</source>
        <translation>Valor Pago</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad Pago</translation>
    </message>
    <message>
        <source>Data Efetivação</source>
        <translation>Fecha Efectivación</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Situação Agendamento</source>
        <translation>Situación Agendamiento</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Valor Abierto</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Modalidade</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Remesa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a seleção</source>
        <translation>Confirma la selección</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Cancela a seleção</source>
        <translation>Cancela la selección</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Comienza por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a seleção</source>
        <translation>Confirma la selección</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Cancela a seleção</source>
        <translation>Cancela la selección</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a seleção</source>
        <translation>Confirma la selección</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Cancela a seleção</source>
        <translation>Cancela la selección</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaTitulosComSimilaridade</name>
    <message>
        <source>Boleto procurado: %1 · valor %2 · vencimento %3</source>
        <translation>Boleto buscado: %1 · valor %2 · vencimiento %3</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source> Correspondentes </source>
        <translation> Correspondientes </translation>
    </message>
    <message>
        <source> Similares </source>
        <translation> Similares </translation>
    </message>
    <message>
        <source>Chave Título</source>
        <translation>Clave Título</translation>
    </message>
    <message>
        <source>N° Titulo</source>
        <translation>N° Título</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Valor Abierto</translation>
    </message>
    <message>
        <source>Razão Social Fornecedor</source>
        <translation>Razón Social Proveedor</translation>
    </message>
    <message>
        <source>Nome Fantasia Fornecedor</source>
        <translation>Nombre Comercial Proveedor</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar</name>
    <message>
        <source>Título a Pagar</source>
        <translation>Título a Pagar</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>Título Pagar Detalhe</source>
        <translation>Detalle del Título a Pagar</translation>
    </message>
    <message>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerar Cuotas</translation>
    </message>
    <message>
        <source>Gera as parcelas do Título</source>
        <translation>Genera las cuotas del Título</translation>
    </message>
    <message>
        <source>Títulos de Adiantamento</source>
        <translation>Títulos de Anticipo</translation>
    </message>
    <message>
        <source>Total Pago</source>
        <translation>Total Pagado</translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>Adiciona Anexo</source>
        <translation>Agrega Adjunto</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Modifica Anexo</source>
        <translation>Modifica Adjunto</translation>
    </message>
    <message>
        <source>E&amp;xclui   </source>
        <translation>&amp;Borra   </translation>
    </message>
    <message>
        <source>Exclui Anexo</source>
        <translation>Borra Adjunto</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Histórico Cancelamento PagFor</source>
        <translation>Historial Cancelación PagFor</translation>
    </message>
    <message>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Hist. Cancelación Baja</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Distribución Financiera</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;grega</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odifica</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>B&amp;orra</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Valor Título</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distribuido</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>Por Distribuir</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Vencimiento Original</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Cotação Dia</source>
        <translation>Cotización del Día</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Nº Título Banco</translation>
    </message>
    <message>
        <source>Banco Portador</source>
        <translation>Banco Portador</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Desconto Diário</source>
        <translation>Descuento Diario</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Mora Diaria</translation>
    </message>
    <message>
        <source>Valor Juros</source>
        <translation>Valor Intereses</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Taxa de Boleto</source>
        <translation>Tarifa de Boleto</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Rebaja</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Valor Neto</translation>
    </message>
    <message>
        <source>Fechamento Câmbio</source>
        <translation>Cierre de Cambio</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Visto</source>
        <translation>Visto</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <source>Redirecionamento</source>
        <translation>Redireccionamiento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Observación Pago Electrónico</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Histórico Pagamento</source>
        <translation>Historial de Pago</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>Im&amp;prime</translation>
    </message>
    <message>
        <source>Imprime Histórico Pagamento</source>
        <translation>Imprime Historial de Pago</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>Moneda Nacional</translation>
    </message>
    <message>
        <source>Câmbio</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad Pago</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Ag&amp;rega</translation>
    </message>
    <message>
        <source>Excl&amp;ui</source>
        <translation>Borr&amp;a</translation>
    </message>
    <message>
        <source>Valor Carteira</source>
        <translation>Valor Cartera</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Nota de Entrada</translation>
    </message>
    <message>
        <source>&amp;Vencimentos</source>
        <translation>&amp;Vencimientos</translation>
    </message>
    <message>
        <source> &amp;Anexos</source>
        <translation> &amp;Adjuntos</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Valor Pagado</translation>
    </message>
    <message>
        <source>Compensado</source>
        <translation>Compensado</translation>
    </message>
    <message>
        <source>Ressarcido</source>
        <translation>Reembolsado</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo de Baja</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Ocurrencias</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Borra</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation>Compensación</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não disponível</source>
        <translation>Diálogo de búsqueda no disponible</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos</name>
    <message>
        <source>Título Pagar Detalhe Anexos</source>
        <translation>Adjuntos del Detalle del Título a Pagar</translation>
    </message>
    <message>
        <source>Escolher o arquivo (F3)</source>
        <translation>Elegir el archivo (F3)</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Anexar arquivo</source>
        <translation>Adjuntar archivo</translation>
    </message>
    <message>
        <source>o arquivo não existe</source>
        <translation>el archivo no existe</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada</name>
    <message>
        <source>Titulo Pagar Detalhe Anexos Nota Entrada</source>
        <translation>Adjuntos de la Nota de Entrada del Título a Pagar</translation>
    </message>
    <message>
        <source>Sair da Tela</source>
        <translation>Salir de la Pantalla</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Custo</name>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Distribución Financiera</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distribuido</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>Por Distribuir</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Observaçâo</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Histórico Contábil</source>
        <translation>Historial Contable</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não disponível</source>
        <translation>Diálogo de búsqueda no disponible</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Modalidade de Pagamento</source>
        <translation>Modalidad de Pago</translation>
    </message>
    <message>
        <source>&amp;Atualizar Fornecedor</source>
        <translation>&amp;Actualizar Proveedor</translation>
    </message>
    <message>
        <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
        <translation>Actualizar datos de cuenta corriente en el registro del proveedor</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Lector</translation>
    </message>
    <message>
        <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
        <translation>Permite configurar el Dispositivo Óptico (Lector de Código de Barras)</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Búsqueda Banco</translation>
    </message>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Registrar Bancos</translation>
    </message>
    <message>
        <source>A modalidade de pagamento não foi aberta.</source>
        <translation>La modalidad de pago no fue abierta.</translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Banco não Localizado! Por favor, verifique!</source>
        <translation>¡Banco no Encontrado! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Banco não encontrado. Verifique!</source>
        <translation>Banco no encontrado. ¡Verifique!</translation>
    </message>
    <message>
        <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
        <translation>¡Banco del Proveedor no Encontrado! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Confirma a atualização dos dados referente <byte value="xd"/> a banco, agência e conta-corrente no cadastro do fornecedor?</source>
        <translation>¿Confirma la actualización de los datos referentes <byte value="xd"/> a banco, agencia y cuenta corriente en el registro del proveedor?</translation>
    </message>
    <message>
        <source>O campo %1 da configuração do boleto não existe na modalidade de pagamento.</source>
        <translation>El campo %1 de la configuración del boleto no existe en la modalidad de pago.</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <source>Atenção! <byte value="xd"/>Código de Pagamento não localizado!</source>
        <translation>¡Atención! <byte value="xd"/>¡Código de Pago no encontrado!</translation>
    </message>
    <message>
        <source>Atenção! Não há boleto registrado no DDA para este fornecedor com este valor e vencimento, embora os boletos dele costumem chegar pelo DDA. Confira o boleto com o fornecedor antes de pagar.</source>
        <translation>¡Atención! No hay boleto registrado en el DDA para este proveedor con este valor y vencimiento, aunque sus boletos suelen llegar por el DDA. Verifique el boleto con el proveedor antes de pagar.</translation>
    </message>
    <message>
        <source>banco %1, vencimento %2, valor %3%4</source>
        <translation>banco %1, vencimiento %2, valor %3%4</translation>
    </message>
    <message>
        <source>, beneficiário %1</source>
        <translation>, beneficiario %1</translation>
    </message>
    <message>
        <source>banco %1, vencimento %2, valor %3</source>
        <translation>banco %1, vencimiento %2, valor %3</translation>
    </message>
    <message>
        <source>Atenção! O código de barras informado não confere com o boleto registrado no DDA para este fornecedor (banco %1, vencimento %2).

Registrado no DDA: %3.
Informado: %4.
Diverge em: %5.

Pode ser um boleto adulterado. Deseja continuar?</source>
        <translation>¡Atención! El código de barras informado no coincide con el boleto registrado en el DDA para este proveedor (banco %1, vencimiento %2).

Registrado en el DDA: %3.
Informado: %4.
Difiere en: %5.

Puede ser un boleto adulterado. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Boleto divergente do registrado no DDA. Informado: %1 (%2). Registrado: %3. Diverge em: %4.</source>
        <translation>Boleto distinto del registrado en el DDA. Informado: %1 (%2). Registrado: %3. Difiere en: %4.</translation>
    </message>
    <message>
        <source>item %1 do DDA, %2</source>
        <translation>ítem %1 del DDA, %2</translation>
    </message>
    <message>
        <source>O tipo de ocorrência do boleto divergente do DDA não está configurado (KERVA_FIN.PARAMETRO_ELETRONICO_DDA.OCORRENCIA_BOLETO_DIVERGENTE): a divergência confirmada não pode ser registrada, e a modalidade não foi gravada.</source>
        <translation>El tipo de ocurrencia del boleto distinto del DDA no está configurado (KERVA_FIN.PARAMETRO_ELETRONICO_DDA.OCORRENCIA_BOLETO_DIVERGENTE): la divergencia confirmada no puede registrarse, y la modalidad no fue grabada.</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!<byte value="xd"/>Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
        <translation>¡Problemas al abrir la conexión con el lector de código de barras!<byte value="xd"/>¡Verifique su configuración en el registro de parámetros o en el botón &quot;Lector&quot; de esta Pantalla!</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>Informe o Banco da Modalidade para Ler o Codbar!</source>
        <translation>¡Atención!<byte value="xd"/>¡Informe el Banco de la Modalidad para Leer el Código de Barras!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Ocorrencia</name>
    <message>
        <source>Detalhes Ocorrências</source>
        <translation>Detalles Ocurrencias</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Ocorrencia</name>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
    <message>
        <source>Vencimentos da Nota de Entrada</source>
        <translation>Vencimientos de la Nota de Entrada</translation>
    </message>
</context>
<context>
    <name>TVinculoDDA</name>
    <message>
        <source>Banco de dados %1 não encontrado</source>
        <translation>Base de datos %1 no encontrada</translation>
    </message>
    <message>
        <source>Título do Fornecedor</source>
        <translation>Título del Proveedor</translation>
    </message>
    <message>
        <source>não encontrado !</source>
        <translation>¡no encontrado!</translation>
    </message>
    <message>
        <source>Diálogo de pesquisa não criado</source>
        <translation>Diálogo de búsqueda no creado</translation>
    </message>
    <message>
        <source>Falha ao processar a Ocorrência para o Título (Chave: </source>
        <translation>Fallo al procesar la Ocurrencia para el Título (Clave: </translation>
    </message>
    <message>
        <source>). Todo o processo será abortado!</source>
        <translation>). ¡Todo el proceso será abortado!</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Deseja vincular os registros pendentes? </source>
        <translation>¿Desea vincular los registros pendientes? </translation>
    </message>
    <message>
        <source>Títulos Vinculados com Sucesso!</source>
        <translation>¡Títulos vinculados con éxito!</translation>
    </message>
    <message>
        <source>Para os registros pendentes de vínculo não foram encontrado títulos para a Empresa Local, Fornecedor, Data Vencimento e Valor Documento!</source>
        <translation>¡Para los registros pendientes de vínculo no se encontraron títulos para la Empresa Local, Proveedor, Fecha de Vencimiento y Valor del Documento!</translation>
    </message>
</context>
<context>
    <name>kerva::dda</name>
    <message>
        <source>Nosso Número %1</source>
        <translation>Nuestro Número %1</translation>
    </message>
    <message>
        <source>Número Pagamento %1</source>
        <translation>Número Pago %1</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>ítem %1</translation>
    </message>
    <message>
        <source>valor %1</source>
        <translation>valor %1</translation>
    </message>
    <message>
        <source>Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, verifique!</source>
        <translation>¡No existe título referente al DDA seleccionado para generar el PAGFOR! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O título (Chave: %1) já está marcado para pagamento pelo boleto %2. Desmarque aquele boleto antes de marcar este, para que o título não seja pago duas vezes.</source>
        <translation>El título (Clave: %1) ya está marcado para pago por el boleto %2. Desmarque aquel boleto antes de marcar este, para que el título no se pague dos veces.</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por favor, verifique  a parametrização nos Parametros Pagamento Eletrônico!</source>
        <translation>El usuario no tiene permiso para vincular títulos similares al Documento DDA. ¡Por favor, verifique  la configuración en los Parámetros de Pago Electrónico!</translation>
    </message>
    <message>
        <source>1 item não foi marcado:</source>
        <translation>1 ítem no fue marcado:</translation>
    </message>
    <message>
        <source>%1 itens não foram marcados:</source>
        <translation>%1 ítems no fueron marcados:</translation>
    </message>
    <message>
        <source>- sem título vinculado: %1</source>
        <translation>- sin título vinculado: %1</translation>
    </message>
    <message>
        <source>- título já marcado para pagamento por outro boleto: %1</source>
        <translation>- título ya marcado para pago por otro boleto: %1</translation>
    </message>
    <message>
        <source>- valor diferente do título, sem permissão para títulos similares: %1</source>
        <translation>- valor distinto del título, sin permiso para títulos similares: %1</translation>
    </message>
    <message>
        <source>- recusados pelo banco de dados: %1</source>
        <translation>- rechazados por la base de datos: %1</translation>
    </message>
    <message>
        <source>  Erro: %1</source>
        <translation>  Error: %1</translation>
    </message>
</context>
</TS>

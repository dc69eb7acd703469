#pragma once
// What the payable screens' tests share: a title opened on its detail screen as the holder opens
// it, closed again, a handler run as the screens run theirs, and the answer to a modal screen
// that a button is about to open.
#include "framework/widgets/Guard.h"
#include "host/Funcoes.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace kt {

enum class AberturaTitulo {
    Edicao,       // the title in edit state, as the holder opens it for changes
    Visualizacao, // view only, as the DDA screen opens it
    Carregado     // loaded and shown, the state left as loading leaves it
};

// Loads the title `chave` in a new holder and shows its detail in the given way.
inline void AbreTitulo(std::unique_ptr<TF_Titulo_Pagar>& holder, TF_Titulo_Pagar_Detalhe*& d, int chave,
                       AberturaTitulo modo) {
    holder.reset(CriaForm<TF_Titulo_Pagar>());
    d = nullptr;
    QVERIFY(holder->CarregaTitulo(0, chave));
    d = holder->Detalhe;
    if (modo == AberturaTitulo::Edicao)
        holder->Q_TituloPagar->Edit();
    else if (modo == AberturaTitulo::Visualizacao)
        d->ModoVisualizacao();
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
}

// Closes the detail (without the question about unsaved changes when `semPergunta`) and
// releases the holder.
inline void FechaTitulo(std::unique_ptr<TF_Titulo_Pagar>& holder, TF_Titulo_Pagar_Detalhe*& d,
                        bool semPergunta) {
    if (d && d->isVisible()) {
        if (semPergunta)
            d->NO_Update = true;
        d->close();
    }
    holder.reset();
    d = nullptr;
}

// Runs a handler as the screens do; true when it went to its end.
inline bool Guardado(const std::function<void()>& f) {
    bool completo = false;
    RunGuarded([&] {
        f();
        completo = true;
    });
    return completo;
}

// Once a modal screen of type D is showing, runs `acao` on it and closes it if it is still open.
// Call before the click that opens it.
template <class D> void QuandoModal(QObject* dono, std::function<void(D*)> acao) {
    auto* t = new QTimer(dono);
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, dono, [t, acao] {
        if (auto* m = dynamic_cast<D*>(QApplication::activeModalWidget()); m && m->isVisible()) {
            t->stop();
            t->deleteLater();
            acao(m);
            if (m->isVisible())
                m->close();
        }
    });
    t->start();
}

} // namespace kt

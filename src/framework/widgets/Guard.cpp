/*
 * Funnels exceptions from guarded work into one replaceable handler, kept in a function-local
 * static. RunGuarded catches what the work throws and passes it to HandleError, which calls the
 * handler or, when none is set, shows a message box. HandleError catches again, so a failure while
 * reporting ends in the log with both texts. EAbort is swallowed at both levels.
 */
#include "framework/widgets/Guard.h"

#include "framework/core/Exceptions.h"
#include "framework/widgets/DialogService.h"

#include <QDebug>
#include <stdexcept>

namespace {
std::function<void(const std::exception&)>& handlerRef() {
    static std::function<void(const std::exception&)> h;
    return h;
}

QString textOf(const std::exception& e) {
    // An Exception gives its text through Message(); for other types the bytes of what() are read
    // as UTF-8.
    if (auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}
} // namespace

void SetErrorHandler(std::function<void(const std::exception&)> handler) {
    handlerRef() = std::move(handler);
}

void HandleError(const std::exception& error) {
    try {
        if (handlerRef())
            handlerRef()(error);
        else
            DialogService::instance().message(mtError, textOf(error), mbOK);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        qCritical().noquote() << "error while reporting an error:" << textOf(e)
                              << "| original:" << textOf(error);
    } catch (...) {
        qCritical().noquote() << "error while reporting an error | original:" << textOf(error);
    }
}

void RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const EAbort&) {
        // the silent abort
    } catch (const std::exception& e) {
        HandleError(e);
    } catch (...) {
        // A thrown value that is no std::exception is replaced by one, since handlers take that
        // type.
        HandleError(std::runtime_error("Erro desconhecido"));
    }
}

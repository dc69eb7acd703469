#pragma once

#include <QObject>
#include <exception>
#include <functional>

// The one place where errors of system logic end up. Every slot that runs such logic runs it
// through RunGuarded: Abort() ends it silently, any other exception goes to the error handler
// (a message box until the error form is installed). Nothing leaves into the Qt event loop.
void RunGuarded(const std::function<void()>& work);

// Installs the handler for errors that reach the guard; nullptr puts the default back (an error
// message box through the dialog service).
void SetErrorHandler(std::function<void(const std::exception&)> handler);

// Hands an error to the installed handler; an error of the handler itself is only logged.
void HandleError(const std::exception& error);

// Connects a signal to a functor that runs through the guard:
//   connectGuarded(button, &QPushButton::clicked, form, [this] { B_GravaClick(); });
template <class Sender, class Signal, class Functor>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context,
                                       Functor work) {
    return QObject::connect(sender, signal, context, [work](auto&&... args) {
        RunGuarded([&] {
            if constexpr (std::is_invocable_v<Functor, decltype(args)...>)
                work(std::forward<decltype(args)>(args)...);
            else
                work();
        });
    });
}

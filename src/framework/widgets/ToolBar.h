#pragma once

#include <QIcon>
#include <QString>

class QFrame;
class QObject;
class QToolButton;
class QWidget;

// Tool bars of the screens.
//
// A tool bar (`ToolBar1` of the base forms) is a plain white QWidget whose QHBoxLayout holds its
// buttons and dividers left to right, followed by one stretch. Its buttons are QToolButtons
// behaving like flat speed buttons: they never take the keyboard focus, so the control being
// edited keeps it until the button's handler moves it.
//
// The `Tag` convention: the integer `Tag` of a widget (the order of a tool bar's buttons, a
// screen's own mark) is stored in the dynamic property "Tag" (`TagProperty`); a widget without
// the property has tag 0. Read and write it with TagDe and DefineTag, or with property("Tag").

inline constexpr const char* TagProperty = "Tag";

int TagDe(const QObject* object);
void DefineTag(QObject* object, int tag);

// A picture of the shipped icon set by its name ("edit-find", "application-exit", ...), in
// 22 and 32 pixels; a null icon for an unknown name. The names are the files of the
// resource folder ":/icons/22".
QIcon IconeBarra(const QString& name);

// Creates a tool button on `toolbar` (a tool bar as above) after its last control: objectName
// `name`, caption and hint as given, picture from IconeBarra(`icon`) when `icon` is not empty.
// The caption stands under the picture when `textUnderIcon`, beside it otherwise.
QToolButton* CriaBotaoBarra(QWidget* toolbar, const QString& name, const QString& caption,
                            const QString& hint, const QString& icon, bool textUnderIcon = true);

// Creates a divider (a thin vertical line) on `toolbar` after its last control.
QFrame* CriaDivisorBarra(QWidget* toolbar, const QString& name);

// Lays the tool bar's controls out left to right by their Tag: for tag = 0, 1, ... up to the
// number of controls - 1 the first control (in tool bar order) with that tag takes the next
// place. A hidden control takes no room. Controls whose tag is outside that range keep their
// place.
//
// On a tool bar with a box layout "place" is a slot of the layout: the controls taken by tag
// fill, in tag order, the slots they held between them, and the layout then packs the visible
// ones. On a tool bar without a layout the controls taken by tag are moved to consecutive x
// positions from the left edge, each visible one advancing the position by its width.
void OrdenaBotoesBarra(QWidget* toolbar);

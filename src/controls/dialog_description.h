#pragma once

class QString;
class QWidget;

// Has screen readers read a dialog's text with the dialog. Orca 43 reads the labels of a
// dialog that comes up only when they hold three words or more, and the dialog's
// description otherwise, and both when there are both: the text becomes the description
// only when its label would not be read, so it is heard once either way.
void describeByText(QWidget* dialog, const QString& text);

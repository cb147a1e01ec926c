#pragma once
// The command "Экспорт отчета…": the dialog opened with the last choices, which the settings
// keep; the explanatory note of the calculation shown and the files added, written where the
// user says.
#include "note/note.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace qor {

class ReportView;

// `folder` is where the file dialogs open, `name` the note's proposed name without suffix.
void OpenNoteExport(ReportView& view, const QString& folder, const QString& name, QWidget* parent);

// Writes the note of a copy of the calculation shown, with the choices made in its dialogs,
// followed by the files added, answered as their worked examples were. The page shown stays
// as it is. False after telling the user why.
bool ExportNote(const ReportView& view, const QStringList& added, const NoteLayout& layout, const QString& path,
                QWidget* parent);

} // namespace qor

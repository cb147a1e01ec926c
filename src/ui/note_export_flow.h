#pragma once
// The command "Экспорт отчета…": the dialog opened with the last choices, which the settings
// keep; the explanatory note of the calculation shown and the files added, with the charts
// attached to each, written where the user says.
#include "note/note.h"
#include "ui/note_export_dialog.h"

#include <QList>
#include <QString>

class QWidget;

namespace qor {

class ReportView;

// `folder` is where the file dialogs open, `name` the note's proposed name without suffix.
void OpenNoteExport(ReportView& view, const QString& folder, const QString& name, QWidget* parent);

// Writes the note of the rows in order: a row without a file is a copy of the calculation shown,
// with the choices made in its dialogs; a file is answered as its worked example was. The page
// shown stays as it is. False after telling the user why.
bool ExportNote(const ReportView& view, const QList<NoteRow>& rows, const NoteLayout& layout, const QString& path,
                QWidget* parent);

} // namespace qor

#!/usr/bin/env bash
# Layering check: outside okna/ folders (and a program's main.cpp) no source includes a Widgets or
# PrintSupport header, and no core CMake target links those modules.
set -euo pipefail
zrodla=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$zrodla"
naglowki='Q(Widget|Application|MainWindow|Dialog|MessageBox|Label|PushButton|LineEdit|ComboBox|Menu|MenuBar|Action|Frame|ListView|ListWidget|TableWidget|PlainTextEdit|TextEdit|CheckBox|RadioButton|ProgressBar|SpinBox|Layout|GridLayout|HBoxLayout|VBoxLayout|FileDialog|InputDialog|FontDialog|ColorDialog|SystemTrayIcon|Style|AbstractButton|AbstractItemView|ScrollBar|Printer|PrintDialog|PrintPreviewDialog|PrintPreviewWidget|PageSetupDialog|Splitter|GroupBox|ToolButton|StackedWidget|TabWidget|HeaderView)'
bledy=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' \
  | grep -vE '(^|/)okna/|(^|/)main\.cpp$|^tests/|^bench/' \
  | xargs -r grep -nE "#include *<(QtWidgets/|QtPrintSupport/)?${naglowki}>|#include *<Qt(Widgets|PrintSupport)>" || true)
if [ -n "$bledy" ]; then
  echo "Widgets or PrintSupport included outside okna/:"
  echo "$bledy"
  exit 1
fi
linki=$(grep -nE 'suite_core\(.*(Widgets|PrintSupport)' $(git ls-files --cached --others --exclude-standard -- '*CMakeLists.txt') || true)
if [ -n "$linki" ]; then
  echo "A core target links Widgets or PrintSupport:"
  echo "$linki"
  exit 1
fi
echo "Cores include no Widgets or PrintSupport header."

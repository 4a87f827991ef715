#!/usr/bin/env bash
# The layers, bottom up: state/ and files/ (no widgets), ui/ (the widget
# kit), entry/ and chart/ (the two main windows), shell/ (the program);
# resources/ holds the icon and the program's identity. No include runs
# upwards or sideways, and nothing under state/ or files/ includes a header
# of Qt Widgets.
# Usage: layers.sh SOURCE_ROOT QTWIDGETS_HEADER_DIR
set -uo pipefail
root=$1
widgets=$2
[ -d "$widgets" ] || { echo "no Qt Widgets headers at $widgets"; exit 2; }

failed=0
# may_include FOLDER ALLOWED...: the project folders FOLDER's files may include.
may_include() {
    local folder=$1
    shift
    local allowed=" $* "
    local file line target
    while IFS=: read -r file line target; do
        target=${target#*\"}
        target=${target%%/*}
        if [[ "$allowed" != *" $target "* ]]; then
            echo "$file:$line includes a header of $target/"
            failed=1
        fi
    done < <(grep -rn --include='*.h' --include='*.cpp' '^#include "[a-z]*/' "$root/$folder")
}

may_include state state
may_include files files
may_include resources resources
may_include ui ui state resources
may_include entry entry ui state resources
may_include chart chart ui state files resources
may_include shell shell entry chart ui state files resources

for folder in state files; do
    while IFS=: read -r file line header; do
        header=${header#*<}
        header=${header%%>*}
        header=${header#QtWidgets/}
        if [ -e "$widgets/$header" ]; then
            echo "$file:$line includes $header of Qt Widgets"
            failed=1
        fi
    done < <(grep -rn --include='*.h' --include='*.cpp' '^#include <Q' "$root/$folder")
done

[ $failed = 0 ] && echo "every include follows the layers"
exit $failed

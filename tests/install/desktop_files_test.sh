#!/usr/bin/env bash
# The menu entry and the AppStream data pass their validators, name our icon, and show
# pictures that docs/screenshots holds.
# usage: desktop_files_test.sh DATA_SOURCE_DIR DATA_BUILD_DIR SCREENSHOTS_DIR
set -euo pipefail
source_dir=$1 build_dir=$2 screenshots=$3
id=org.norvalek.Norvalek
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
desktop-file-validate "$source_dir/$id.desktop"
appstreamcli validate --no-net "$build_dir/$id.metainfo.xml"
grep -qx "Icon=$id" "$source_dir/$id.desktop"
grep -qx "Exec=norvalek" "$source_dir/$id.desktop"
[ -f "$source_dir/icons/$id.svg" ]
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$build_dir/$id.metainfo.xml"
pictures=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$build_dir/$id.metainfo.xml")
[ -n "$pictures" ] || { echo "the metainfo shows no screenshot"; exit 1; }
for picture in $pictures; do
  [ -f "$screenshots/$picture" ] || { echo "$picture is not in $screenshots"; exit 1; }
done
echo "desktop entry and metainfo are valid"

#!/usr/bin/env bash
# Builds the Debian package of a built tree into a temporary directory and checks it: files under /usr,
# computed dependencies on the Qt 6 libraries and the named ones, version of the project, and lintian
# without errors where lintian is installed.
set -euo pipefail
budowa=${1:?build directory}
wersja=${2:?project version}
katalog=$(mktemp -d)
trap 'rm -rf "$katalog"' EXIT
(cd "$budowa" && cpack -G DEB -B "$katalog" >/dev/null)
deb=$(ls "$katalog"/lokatio_*.deb)

bledy=0
[ "$(dpkg-deb -f "$deb" Version)" = "$wersja" ] || { echo "wersja: $(dpkg-deb -f "$deb" Version)"; bledy=1; }
zaleznosci=$(dpkg-deb -f "$deb" Depends)
for z in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 qt6-qpa-plugins qt6-translations-l10n; do
  grep -q "\b$z\b" <<<"$zaleznosci" || { echo "Depends bez $z: $zaleznosci"; bledy=1; }
done
zawartosc=$(dpkg-deb -c "$deb")
for p in usr/bin/lokatio usr/bin/kuchnia usr/bin/klienci usr/bin/lokatio-drzewo usr/bin/lokatio-uruchom \
         usr/share/applications/lokatio.desktop usr/share/icons/hicolor/scalable/apps/lokatio.svg \
         usr/share/doc/lokatio/copyright usr/share/doc/lokatio/changelog.gz \
         usr/lib/lokatio/wtyczki/liblokatio_siec.so; do
  grep -q " \./$p\$" <<<"$zawartosc" || { echo "brak w pakiecie: $p"; bledy=1; }
done
if grep -v ' root/root ' <<<"$zawartosc"; then echo "pliki nie należą do root"; bledy=1; fi
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || bledy=1
fi
exit $bledy

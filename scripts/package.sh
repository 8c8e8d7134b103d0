#!/usr/bin/env bash
# Builds the Debian package of Nuvel (nuvel_VERSION_amd64.deb) from the
# build in build/ (NUVEL_BUILD_DIR), then lists its contents and checks that
# the programs, the desktop entry, the file types, the icon, the translations,
# the manual and the man pages are in it.
#   scripts/package.sh          build/nuvel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${NUVEL_BUILD_DIR:-build}

# The package installs under /usr, so the program must look for its data there.
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
else
  cmake -S . -B "$build_dir" -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
fi
cmake --build "$build_dir" --parallel "$(nproc)"
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build_dir"/nuvel_*.deb | head -1)

contents=$(dpkg-deb --contents "$deb")
missing=0
for want in \
  ./usr/bin/nuvel ./usr/bin/nuvel-cli ./usr/bin/vwexl \
  ./usr/share/applications/nuvel.desktop \
  ./usr/share/metainfo/org.example.nuvel.metainfo.xml \
  ./usr/share/mime/packages/nuvel.xml \
  ./usr/share/icons/hicolor/scalable/apps/nuvel.svg \
  ./usr/share/icons/hicolor/48x48/apps/nuvel.png \
  ./usr/share/icons/hicolor/256x256/apps/nuvel.png \
  ./usr/share/icons/hicolor/48x48/mimetypes/application-x-nuvel-wex.png \
  ./usr/share/nuvel/nuvel_de.qm ./usr/share/nuvel/nuvel_fr.qm ./usr/share/nuvel/nuvel_es.qm \
  ./usr/share/nuvel/nuvel_zh_CN.qm ./usr/share/nuvel/nuvel_zh_TW.qm ./usr/share/nuvel/nuvel_ru.qm \
  "./usr/share/nuvel/Nuvel Help.pdf" \
  ./usr/share/doc/nuvel/copyright ./usr/share/doc/nuvel/changelog.gz \
  ./usr/share/bash-completion/completions/nuvel-cli \
  ./usr/share/man/man1/nuvel.1.gz ./usr/share/man/man1/nuvel-cli.1.gz ./usr/share/man/man1/vwexl.1.gz; do
  if ! grep -qF -- " $want" <<<"$contents"; then
    echo "package.sh: $want is missing from $deb" >&2
    missing=1
  fi
done
# The desktop entry and the AppStream data pass their validators.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
if ! desktop-file-validate "$unpacked/usr/share/applications/nuvel.desktop"; then
  echo "package.sh: desktop-file-validate finds fault with nuvel.desktop" >&2
  missing=1
fi
if ! appstreamcli validate --no-net --pedantic "$unpacked/usr/share/metainfo/org.example.nuvel.metainfo.xml"; then
  echo "package.sh: appstreamcli finds fault with the metainfo" >&2
  missing=1
fi
# Debian's own checks: no error and no warning, pedantic ones included.
if ! lintian --pedantic --fail-on error,warning --tag-display-limit 0 "$deb"; then
  echo "package.sh: lintian finds fault with $deb" >&2
  missing=1
fi
# The build tree's portable marker stays out of the package.
if grep -q "nuvel.portable" <<<"$contents"; then
  echo "package.sh: the portable marker is in $deb" >&2
  missing=1
fi
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6widgets6 libqt6serialport6; do
  grep -q "$lib" <<<"$depends" || { echo "package.sh: $lib not among the dependencies" >&2; missing=1; }
done
# The caches of file types and menus are the business of their own packages' triggers.
for lib in shared-mime-info desktop-file-utils; do
  ! grep -q "$lib" <<<"$depends" || { echo "package.sh: $lib must not be a dependency" >&2; missing=1; }
done
# The installed program finds its translations and manual in /usr/share/nuvel.
if ! dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/nuvel | grep -ac /usr/share/nuvel >/dev/null; then
  echo "package.sh: nuvel does not look for its data in /usr/share/nuvel" >&2
  missing=1
fi
[ "$missing" = 0 ] || exit 1
echo "$deb: $(wc -l <<<"$contents") entries; depends: $depends"

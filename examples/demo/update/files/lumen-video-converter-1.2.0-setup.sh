#!/bin/sh
# The demo's "installer": what a real one would replace, this one only records that
# it ran, after the demo downloaded and verified it.
notice="${TMPDIR:-/tmp}/lumen-video-converter-setup.txt"
echo "Lumen Video Converter 1.2.0 setup (demo) ran at $(date): nothing was installed." > "$notice"

#!/usr/bin/env bash
# Lists the dynamic symbols a shared library exports and checks that they are
# exactly those of its public classes.
#
#   check-exported-symbols.sh NM LIBRARY PUBLIC_HEADER...
#
# Each public header Name.h declares the public class Name. Allowed: Name's members
# (its meta-object among them), vtable, type information and thunks, and the few
# symbols the linker defines. Each public class must export something, and one with
# Q_OBJECT its staticMetaObject.
set -euo pipefail

nm=$1 library=$2
shift 2

classes=()
for header in "$@"; do
    classes+=("$(basename "$header" .h)")
done
alternatives=$(IFS='|'; echo "${classes[*]}")

symbols=$("$nm" -D --defined-only -C "$library" | sed -E 's/^[0-9a-fA-F]* +[A-Za-z] //' | sort -u)
public="^((vtable|typeinfo|typeinfo name) for ($alternatives)\$|((non-)?virtual thunk to )?($alternatives)::)"
linker='^(__bss_start|_edata|_end|_init|_fini)$'

status=0
unexpected=$(grep -Ev "$public" <<<"$symbols" | grep -Ev "$linker" || true)
if [[ -n "$unexpected" ]]; then
    echo "Exported, but not of a public class:"
    sed 's/^/    /' <<<"$unexpected"
    status=1
fi

for header in "$@"; do
    class=$(basename "$header" .h)
    count=$(grep -c -E "^((non-)?virtual thunk to )?$class::" <<<"$symbols" || true)
    echo "$class: $count exported members"
    if ((count == 0)); then
        echo "    missing: the public class $class exports nothing"
        status=1
    fi
    if grep -q '^ *Q_OBJECT *$' "$header" && ! grep -qx "$class::staticMetaObject" <<<"$symbols"; then
        echo "    missing: $class::staticMetaObject"
        status=1
    fi
done
exit $status

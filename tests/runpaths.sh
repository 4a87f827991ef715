#!/bin/sh
# Fails when a program, library or module built under FOLDER has an empty
# or relative entry in its run path: the dynamic loader takes such an entry
# from the current folder, so whoever can write where the program is started
# from would have their libraries loaded into it. ($ORIGIN, the binary's own
# folder, is not the current folder.)
#
#   runpaths.sh FOLDER

folder=$1
found=0
checked=0
for file in $(find "$folder" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -not -path '*/CMakeFiles/*'); do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = "177ELF" ] || continue
    checked=$((checked + 1))
    paths=$(readelf -d "$file" 2>/dev/null | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
    [ -n "$paths" ] || continue
    # An entry is empty when the list starts or ends with ":" or holds "::".
    for entry in $(printf '%s\n' "$paths" | sed 's/^:/<empty>:/; s/:$/:<empty>/; :a; s/::/:<empty>:/; ta' | tr ':' ' '); do
        case $entry in
        /* | '$ORIGIN' | '$ORIGIN/'*) ;;
        *)
            echo "runpaths.sh: $file: run path [$paths] has the entry '$entry'" >&2
            found=1
            ;;
        esac
    done
done
if [ "$checked" -eq 0 ]; then
    echo "runpaths.sh: no ELF file found under $folder" >&2
    exit 1
fi
[ "$found" -eq 0 ] && echo "runpaths.sh: $checked ELF files, no empty or relative run path entry"
exit $found

# Writes the text files of ROOT/FOLDER and its folders into the C++ file OUTPUT, each named by its path below
# FOLDER ("d4/name.toml"). See src/common/value/embedded.h.
file(GLOB_RECURSE files RELATIVE ${ROOT}/${FOLDER} ${ROOT}/${FOLDER}/*)
list(FILTER files EXCLUDE REGEX "\\.md$")
file(WRITE ${OUTPUT} "#include \"common/value/embedded.h\"\n"
    "const vurevidi::embedded::Folder& vurevidi::embedded::${FOLDER}() {\n    static const Folder files{\n")
foreach(name IN LISTS files)
    file(READ ${ROOT}/${FOLDER}/${name} text)
    file(APPEND ${OUTPUT} "{\"${name}\", R\"embedded(${text})embedded\"},\n")
endforeach()
file(APPEND ${OUTPUT} "    };\n    return files;\n}\n")

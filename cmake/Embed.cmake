# Writes the text files of ROOT/FOLDER into the C++ file OUTPUT. See src/common/value/embedded.h.
file(GLOB files RELATIVE ${ROOT}/${FOLDER} ${ROOT}/${FOLDER}/*)
list(FILTER files EXCLUDE REGEX "\\.md$")
file(WRITE ${OUTPUT} "#include \"common/value/embedded.h\"\n"
    "const vurevidi::embedded::Folder& vurevidi::embedded::${FOLDER}() {\n    static const Folder files{\n")
foreach(name IN LISTS files)
    file(READ ${ROOT}/${FOLDER}/${name} text)
    file(APPEND ${OUTPUT} "{\"${name}\", R\"embedded(${text})embedded\"},\n")
endforeach()
file(APPEND ${OUTPUT} "    };\n    return files;\n}\n")

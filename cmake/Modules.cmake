set(STANDARD_HEADERS <algorithm> <array> <chrono> <compare> <cstdint> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <tuple> <unordered_map>
    <unordered_set> <variant> <vector>)
set(WIDGET_HEADERS <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QGridLayout> <QGroupBox> <QLabel>
    <QLineEdit> <QListWidget> <QPlainTextEdit> <QPointer> <QPushButton> <QRadioButton> <QSpinBox> <QTabWidget>
    <QTableView>)

# A target that only precompiles headers for others to reuse.
function(precompiled name)
    cmake_parse_arguments(arg "" "" "HEADERS;USES" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

precompiled(standard_headers HEADERS ${STANDARD_HEADERS})
precompiled(widget_headers HEADERS ${STANDARD_HEADERS} ${WIDGET_HEADERS} USES Qt6::PrintSupport)
# Qt Test defines each target's own folders as macros, which would defeat both precompiling and caching.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
precompiled(test_headers HEADERS ${STANDARD_HEADERS} ${WIDGET_HEADERS} <gmock/gmock.h>
            USES Qt6::PrintSupport Qt6::Test GTest::gmock)

# Compiles the files of a top-level folder into the target, as `vurevidi::embedded::<folder>()`.
function(embed target folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*)
    set(output ${PROJECT_BINARY_DIR}/embedded_${folder}.cpp)
    add_custom_command(OUTPUT ${output} DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${folder} -DOUTPUT=${output}
                -P ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake)
    target_sources(${target} PRIVATE ${output})
endfunction()

# Makes the libraries of one folder of src/: `a/b` gives `a_b` from its rules, which link no widgets, and
# `a_b_screens` from its screens/ folder.
function(module folder)
    cmake_parse_arguments(arg "WIDGETS" "EMBEDS" "USES;PRIVATELY;SCREENS_USE" ${ARGN})
    string(REPLACE "/" "_" name ${folder})
    file(GLOB_RECURSE rules CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    set(screens ${rules})
    list(FILTER rules EXCLUDE REGEX "/src/${folder}/screens/")
    list(FILTER screens INCLUDE REGEX "/src/${folder}/screens/")

    add_library(${name} STATIC ${rules} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
    if(arg_WIDGETS)
        target_precompile_headers(${name} REUSE_FROM widget_headers)
    else()
        target_precompile_headers(${name} REUSE_FROM standard_headers)
    endif()
    if(arg_EMBEDS)
        embed(${name} ${arg_EMBEDS})
    endif()
    set_property(GLOBAL APPEND PROPERTY MODULE_FOLDERS ${folder})

    if(NOT folder MATCHES "^(common/|records$)")
        add_library(${name}_screens STATIC ${screens} ${PROJECT_BINARY_DIR}/empty.cpp)
        target_link_libraries(${name}_screens PUBLIC ${name} common_forms ${arg_SCREENS_USE})
        target_precompile_headers(${name}_screens REUSE_FROM widget_headers)
        set_property(GLOBAL APPEND PROPERTY SCREEN_LIBRARIES ${name}_screens)
    endif()
endfunction()

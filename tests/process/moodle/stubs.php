<?php
// What the copied Moodle code needs from the rest of Moodle, reduced to what
// grading a cloze question touches: constants, the language strings (the
// decimal and thousands separators of a language pack among them), and bare
// stand-ins for the question and attempt-step base classes.

define('MOODLE_INTERNAL', true);

define('FORMAT_MOODLE', 0);
define('FORMAT_HTML', 1);
define('FORMAT_PLAIN', 2);

define('PARAM_RAW', 'raw');
define('PARAM_RAW_TRIMMED', 'raw_trimmed');
define('PARAM_INT', 'int');

define('DEBUG_DEVELOPER', 32767);

// The separators of each language pack: langconfig.php of Moodle's "de" pack
// sets decsep "," and thousandssep ".", the built-in "en" "." and ",".
const LANGUAGE_PACKS = [
    'de' => ['decsep' => ',', 'thousandssep' => '.'],
    'en' => ['decsep' => '.', 'thousandssep' => ','],
];

$CURRENT_LANGUAGE = 'en';

function force_current_language($language) {
    global $CURRENT_LANGUAGE;
    if (!isset(LANGUAGE_PACKS[$language])) {
        throw new coding_exception('unknown language ' . $language);
    }
    $CURRENT_LANGUAGE = $language;
}

// Every other string reads "component:identifier", so that a message that
// reaches the report says which one it was.
function get_string($identifier, $component = '', $a = null) {
    global $CURRENT_LANGUAGE;
    if ($component === 'langconfig') {
        return LANGUAGE_PACKS[$CURRENT_LANGUAGE][$identifier];
    }
    return $component . ':' . $identifier;
}

function debugging($message = '', $level = 0) {
    fwrite(STDERR, "debugging: $message\n");
}

function fullclone($thing) {
    return unserialize(serialize($thing));
}

class coding_exception extends Exception {
}

class moodle_exception extends Exception {
    public function __construct($errorcode, $module = '', $link = '', $a = null) {
        parent::__construct($module . ':' . $errorcode . ($a === null ? '' : ' ' . $a));
    }
}

class core_text {
    public static function strlen($text) {
        return iconv_strlen($text, 'UTF-8');
    }
}

class question_utils {
    public static function arrays_same_at_key_missing_is_blank(array $a1, array $a2, $key) {
        return ($a1[$key] ?? '') === ($a2[$key] ?? '');
    }

    public static function arrays_same_at_key(array $a1, array $a2, $key) {
        return ($a1[$key] ?? null) === ($a2[$key] ?? null);
    }
}

#[\AllowDynamicProperties]
abstract class question_definition {
    public $id;
    public $name;
    public $questiontext;
    public $defaultmark = 1;
    public $qtype;

    public function __construct() {
    }

    // As in Moodle: a question with nothing to set up at the start does nothing.
    public function start_attempt(question_attempt_step $step, $variant) {
    }

    public function apply_attempt_state(question_attempt_step $step) {
    }
}

abstract class question_with_responses extends question_definition {
}

// One step of an attempt: the question-type variables ("_order",
// "_separators") and nothing else.
#[\AllowDynamicProperties]
class question_attempt_step {
    private $qtdata = [];

    public function get_qt_var($name) {
        return $this->qtdata[$name] ?? null;
    }

    public function set_qt_var($name, $value) {
        $this->qtdata[$name] = $value;
    }
}

// The name() of each subquestion's question type.
class stub_qtype {
    private $name;

    public function __construct($name) {
        $this->name = $name;
    }

    public function name() {
        return $this->name;
    }
}
